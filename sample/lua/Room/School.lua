-- The fish of the room. Colliders report a fish by its object's name, which is its number.
local School = {swimming = {}}

local PATHS = 12
local lastId = 0

local function Dress(look, kind)
  local about = Game.kinds[kind]
  local renderer = look:GetComponent("Renderer")
  renderer.sortingOrder = #Game.kinds - kind  -- Small fish pass in front of large ones.
  if about.baked then
    renderer.sharedMaterial = Engine.Load("Room/Baked/" .. about.name, "Material")
  else
    renderer.sprite = Game.FishPicture(kind)
  end
end

local function Spawn(parent, kind, pathId, headStart)
  local about = Game.kinds[kind]
  local object = Engine.Instantiate(Engine.Load(about.baked and "Room/BakedFish" or "Room/SpriteFish"), parent)
  lastId = lastId + 1
  local fish = {id = lastId, kind = kind, object = object, path = object:GetComponent("PathComp"),
                handle = object:GetComponent("FishController")}
  School.swimming[fish.id] = fish

  object.name = tostring(fish.id)
  object.transform.localScale = Engine.Vector3(1, 1, 1) * about.scale
  Dress(fish.handle.controller, kind)
  fish.handle:Play("Idle")
  fish.path:InitPathData(pathId, PathFaceMode.Sidescroller2D)
  fish.path:SetTimeScale(about.speed)
  fish.path:UpdateRunTime(headStart)
  fish.path.onFinished = function()
    School.swimming[fish.id] = nil
    Engine.Destroy(object)
  end
end

local function SpawnGroup(parent, kind, pathId, headStart)
  local about = Game.kinds[kind]
  for member = 0, about.school - 1 do Spawn(parent, kind, pathId, headStart + member * about.scale * 2.6) end
end

function School.Start(parent)
  School.swimming = {}
  PathMgr.Instance:Clear()
  PathMgr.Instance:InitData()
  -- One group of each kind is under way already.
  for kind = 1, #Game.kinds do SpawnGroup(parent, kind, kind * 5 % PATHS + 1, 3 + math.random() * 7) end

  Engine.StartRoutine(function()
    while Engine.IsLive(parent) do
      -- The small kinds come first in the list, and most often.
      local kind = math.random() < 0.15 and Game.water.kind or math.floor(math.random() ^ 1.7 * #Game.kinds) + 1
      SpawnGroup(parent, kind, math.random(PATHS), 0)
      Engine.Wait(1.3)
    end
  end)
end

-- Returns the fish, unless it is dead.
function School.Flash(name)
  local fish = School.swimming[tonumber(name)]
  if not fish then return nil end
  -- A sprite is multiplied by the colour, and a baked fish has it added.
  if Game.kinds[fish.kind].baked then
    fish.handle.controller:FadeToColor(Engine.Color(0.7, 0.1, 0), Engine.Color(0, 0, 0), 0.25)
  else
    fish.handle.controller:FadeToColor(Engine.Color(1, 0.25, 0.25), Engine.Color(1, 1, 1), 0.25)
  end
  return fish
end

-- Returns where it died, unless it is gone.
function School.Kill(id)
  local fish = School.swimming[id]
  if not fish then return nil end
  School.swimming[id] = nil
  fish.path:Pause()
  Engine.Destroy(fish.object, fish.handle:Play("Die"))
  return fish.object.transform.position
end

return School
