-- What the scenes share.
Game = {}

-- In the server's order, which knows their prizes. `school` of them swim together.
Game.kinds = {
  {name = "clown", scale = 0.45, speed = 1.15, school = 4},
  {name = "tang", scale = 0.55, speed = 1.3, school = 3},
  {name = "angel", scale = 0.65, speed = 1, school = 2},
  {name = "puffer", scale = 0.72, speed = 0.8, school = 1},
  {name = "manta", scale = 1.35, speed = 0.8, school = 1, baked = true},
  {name = "shark", scale = 1.65, speed = 0.9, school = 1, baked = true},
}

-- The lobby's choices. Each has a kind of fish that is at home there.
Game.waters = {
  {title = "Green Lagoon", kind = 4, color = Engine.Color(0.08, 0.72, 0.62)},
  {title = "Sunny Shoals", kind = 5, color = Engine.Color(0.25, 0.78, 0.85)},
  {title = "Coral Garden", kind = 1, color = Engine.Color(0.06, 0.62, 0.86)},
  {title = "Twilight Deep", kind = 3, color = Engine.Color(0.45, 0.38, 0.9)},
  {title = "Shark Bay", kind = 6, color = Engine.Color(0.15, 0.42, 0.8)},
}
Game.water = Game.waters[3]

-- Opens the bundle of a folder, with those that it depends on, for Engine.Load and Engine.LoadScene.
function Game.OpenBundle(name)
  LuaHelper.GetResourceManager():LoadAssetBundle(name)
end

function Game.FishPicture(kind)
  return Engine.Load("Arts/Fish/" .. Game.kinds[kind].name, "Sprite")
end

-- The component of that type at a path below an object.
function Game.Find(object, path, type)
  return object.transform:Find(path):GetComponent(type)
end

function Game.OpenLobby()
  Game.OpenBundle("scenes")
  Engine.LoadScene("Lobby")
end

-- The host calls this while Escape is down.
function Game.CheckApplicationQuit()
  Engine.Application.Quit()
end
