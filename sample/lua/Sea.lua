-- The camera and the scenery behind every scene.
Sea = {}

function Sea.Show()
  local sea = Engine.Instantiate(LuaHelper.GetResourceManager():LoadPrefab("Prefabs", "Sea", true))
  local scenery = sea.transform:Find("Scenery")
  local water = Game.Find(scenery, "Water", "SpriteRenderer")
  water.color = Game.water.color

  PlexaEventListener.Get(sea).onUpdate = function()
    water.color = Engine.Color.Lerp(water.color, Game.water.color, math.min(3 * Engine.Time.delta, 1))
    scenery.localScale = Engine.Vector3(math.max(Engine.Camera.main.aspect * 9 / 16, 1), 1, 1)
  end
end
