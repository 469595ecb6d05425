-- The cast of the sweep: fresh values of every kind that a bound member could be given.
local V2, V3, V4 = Engine.Vector2, Engine.Vector3, Engine.Vector4
local huge = 3e38

local function plainValues()
  local line = { V3(0, 0, 0), V3(1, 2, 3), V3(4, 4, 0), V3(9, 1, 1) }
  return {
    true, false,
    0, 1, 2, 3, 7, -1, 0.5, -0.5, 1e-40, 255, 65535, 2 ^ 31 - 1, -2 ^ 31, 2 ^ 53, huge, -huge, 1 / 0, -1 / 0, 0 / 0,
    9223372036854775807LL, -9223372036854775807LL - 1,
    "", "x", "Idle", "Image", "12345678", "\0\255%s{0}<size=99999>", ("long鱼"):rep(2000),
    {}, { 1, 2 }, { "a", "b" }, { 0 / 0 }, line, { V3(), V3() }, { V3(huge, -huge, huge), V3(-huge, huge, 0), V3() },
    V2(0, 0), V2(-1, 40), V3(1, 1, 1), V3(huge, -huge, huge), V4(0, 0, 0, 0), V4(huge, huge, -huge, 1),
    Engine.Color(1, 0, 0, 0.5), Engine.Color(-huge, huge, 2, huge),
    Engine.Rect(0, 0, 1, 1), Engine.Rect(0, 0, 0, 0), Engine.Rect(-huge, huge, huge, -huge),
    os.date("*t"), { year = -32768, month = 32767, day = 32767 },
    function() end, function() error("a failing callback") end, function(...) return {}, ... end,
    io.stdout, require("cjson").null, coroutine.create(print), Engine.Image,
  }
end

-- `classes` are the bound classes that have instances. Returns the values, and the object to destroy
-- afterwards.
function Cast(classes)
  local values = plainValues()
  local function add(value) values[#values + 1] = value end

  local root = Engine.SceneObject.New("cast")
  root:AddComponent("Canvas")
  local function part(name) return Engine.SceneObject.New(name, root.transform) end
  add(part("x"))
  add(part("x").transform)

  for _, class in ipairs(classes) do
    local made, object = false, nil
    if not tostring(getmetatable(class)):find("Manager$") then
      made, object = pcall(root.AddComponent, part("x"), class)
    end
    if not made then made, object = pcall(function() return class.Instance end) end
    if not made then made, object = pcall(function() return class.New() end) end
    if made then add(object) end
  end

  local texture = Engine.Texture.New(2, 2)
  local shader = Engine.Load("Shaders/Default")
  local path = PathMgr.Instance:AddPath(1, 0.1, { V3(0, 0, 0), V3(1, 1, 0), V3(2, 0, 0) }, nil, nil, false)
  local listener = Engine.OnFrame(print)
  listener:Remove()
  Util.CreatePool("x", root.transform, part("x").transform, 1)
  for _, value in pairs({
    texture, shader, Engine.Sprite.New(texture), Engine.Material.New(shader), Engine.RenderTexture.New(2, 2),
    Engine.Load("Prefabs/EventSystem"), Engine.Load("settings.json"), ByteBuffer.New("some bytes"),
    Engine.Tween.Number(0, 1, 0.1), Engine.WebRequest.New("x"), GameObjectPool.New("x", part("x"), 1, 1, root.transform),
    path, path:GetCurve(), path:GetCatmullRomCurve(), listener, Engine.LoadScene("x"), Engine.Load("Sweep/sound"),
    Engine.Load("Sweep/clip"), Engine.Load("Sweep/mesh"), Util.GetPool("x"), UIUtility.Get(part("x")),
    part("x"):AddComponent("ListView").datas,
  }) do add(value) end

  for _, ended in ipairs({ part("x"), part("x"):AddComponent("Image"), Engine.Texture.New(1, 1) }) do
    add(ended)
    Engine.DestroyImmediate(ended)
  end
  return values, root
end

local function classAt(path)
  local class = _G
  for name in path:gmatch("[^.]+") do class = class[name] end
  return class
end

-- Each of these may fail, but only with a script error.
Sweep = {}
function Sweep.Call(path, name, ...) pcall(classAt(path)[name], ...) end
function Sweep.Get(path, name, self) pcall(function() return (self or classAt(path))[name] end) end
function Sweep.Set(_, name, self, value) pcall(function() self[name] = value end) end

-- Returns the function that puts the setting back.
function Sweep.SetStatic(path, name, value)
  local class = classAt(path)
  local former = class[name]
  pcall(function() class[name] = value end)
  return function() class[name] = former end
end

function Main() end
