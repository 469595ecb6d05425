-- Plays the game through injected input, for ./run without a display and for the tests. Call these in a routine.
local Autoplay = {}

local School = require "Room.School"
local Inject, MouseButton = Engine.Inject, Engine.MouseButton

local function Click(object)
  Inject.Click(object.transform.position)
  Engine.Wait(0.2)
end

local function WaitForScene(name)
  Engine.WaitUntil(function() return Engine.sceneName == name end)
  Engine.Wait(0.5)
end

-- The fish nearest to the middle of the view.
local function Quarry()
  local nearest = Engine.Vector3(0, 9, 0)
  for _, fish in pairs(School.swimming) do
    local position = fish.object.transform.position
    if position:Length() < nearest:Length() then nearest = position end
  end
  return Engine.Camera.main:WorldToScreenPoint(nearest)
end

function Autoplay.Fire(button, seconds)
  local stop = Engine.Time.now + seconds
  Inject.MouseDown(button)
  while Engine.Time.now < stop do
    Inject.MouseMove(Quarry())
    Engine.WaitFrame()
  end
  Inject.MouseUp(button)
end

function Autoplay.EnterRoom()
  WaitForScene("Lobby")
  local spotlight = Engine.SceneObject.Find("Lobby/Spotlight")
  if spotlight then Click(spotlight) end
  Click(Engine.SceneObject.Find("Lobby/Carousel"))
  WaitForScene("Room")
end

-- Fires until the score has risen.
function Autoplay.Catch(button)
  local before = Room.score
  repeat Autoplay.Fire(button, 0.1) until Room.score > before
end

function Autoplay.LeaveRoom()
  Click(Engine.SceneObject.Find("Room/Hud/Leave"))
  WaitForScene("Lobby")
end

function Autoplay.Demo()
  Autoplay.EnterRoom()
  Autoplay.Fire(MouseButton.Left, 4)
  Autoplay.Catch(MouseButton.Left)
  Autoplay.Fire(MouseButton.Right, 0.4)
  print("score " .. Room.score)
  Engine.Application.Quit()
end

return Autoplay
