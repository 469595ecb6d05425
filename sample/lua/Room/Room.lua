-- The LuaBehaviour of Room/Room calls Awake, Start and OnDestroy. Hits go to the server, which decides the kills.
Room = {score = 0}

local Effects = require "Room.Effects"
local School = require "Room.School"
local Turret = require "Room.Turret"

local room, status, scoreText

local function SetScore(score)
  Util.RollText(Room.score, score, 0.8, scoreText, false)
  Room.score = score
end

local function OnHit(name)
  local fish = School.Flash(name)
  if fish then Network.ReportHit(fish.id, fish.kind) end
end

function Room.OnWelcome(score)
  status.text = "Left button: cannon   ·   Right button: laser"
  SetScore(score)
end

function Room.OnKill(id, prize, score)
  local place = School.Kill(id)
  if place then Effects.Catch(place, prize, room.transform:Find("Hud/Purse/Coin")) end
  SetScore(score)
end

function Room.OnDrop()
  status.text = "Reconnecting…"
end

function Room.Awake(object)
  room = object
  Sea.Show()
end

function Room.Start()
  status, scoreText = Game.Find(room, "Hud/Status", "Text"), Game.Find(room, "Hud/Purse/Score", "Text")
  Game.Find(room, "Hud/Leave", "Button"):AddClickListener(Game.OpenLobby)
  School.Start(room.transform:Find("School"))
  Turret.Start(room.transform:Find("Turret"), OnHit)

  local thisRoom = room
  Engine.StartRoutine(function()
    while Engine.IsLive(thisRoom) do
      Network.Connect(Room)
      Engine.Wait(2)
    end
  end)
end

function Room.OnDestroy()
  Network.Unload()
end
