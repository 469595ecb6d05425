-- The host runs this file once the hot update is done, and calls Main.
require "Game"
require "Network"
require "Sea"
require "Sound"
require "Lobby"
require "Loading"
require "Room.Room"

function Main()
  Sound.Start()
  Game.OpenLobby()
  if os.getenv("SAMPLE_AUTOPLAY") then Engine.StartRoutine(require("Autoplay").Demo) end
end
