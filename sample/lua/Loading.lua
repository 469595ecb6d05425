-- The way into the room. The AsynLoadScene of Scenes/Loading downloads the room's module if it has changed, and
-- tells LoadingCtrl and LoadingView how it goes.
Loading, LoadingCtrl, LoadingView = {}, {}, {}

local ROOM_MODULE = 1
local ROOM_SCENE = 3  -- Its place in Builtin/settings.json, from 0.

function Loading.OpenRoom()
  AsynLoadSceneGlobe.hotres, AsynLoadSceneGlobe.nextSceneIndex = ROOM_MODULE, ROOM_SCENE
  Engine.LoadScene("Loading")
end

local function Say(text)
  Game.Find(AsynLoadSceneGlobe.loadhandler, "Stage", "Text").text = text
end

function LoadingCtrl.LoadPanel()
  Sea.Show()
end

function LoadingCtrl.UpdateFailure()
  Abonormal.SetTitle("No luck")
  Abonormal.SetButtonName("Lobby", "Try again")
  Abonormal.Show("The room could not be downloaded.", AsynLoadSceneGlobe.StartAsynLoadSceneCoroutine, Game.OpenLobby)
end

function LoadingView.InitSlider()
  Game.Find(AsynLoadSceneGlobe.loadhandler, "Fish", "Image").sprite = Game.FishPicture(Game.water.kind)
end

function LoadingView.StartDownload() Say("Fetching the room…") end
function LoadingView.StartDecompress() Say("Unpacking…") end
function LoadingView.FinishedDownload() print("the room's module is installed") end

-- The room waits behind the loading scene until it is released.
function LoadingView.StartLoadingRes()
  Say("Diving into " .. Game.water.title)
  Game.OpenBundle("room")
  local slider = AsynLoadSceneGlobe.loadhandler.loadingSlider
  Engine.Tween.Number(0, 1, 0.7, function(share) slider.value = share end)
    :SetTarget(slider)
    :OnComplete(AsynLoadSceneGlobe.StopAsynLoadSceneCoroutine)
end
