-- Builds the class tables and the objects' metatables from the binding declarations. Member lookup is
-- written in Lua so that the compiler can trace through it.
local host = ...
local error, pairs, rawget, rawset, select, setmetatable, tostring, type =
  error, pairs, rawget, rawset, select, setmetatable, tostring, type

local classes, instanceMembers = {}, {}

-- What the other files of the prelude add to the Engine table.
host.Engine = {}

-- Raises `message` at the line of the script that called into the prelude, wherever that was, as a bound
-- function's errors are raised at its caller's. No level of the prelude's own would do: a function such as
-- Vector3.New is reached both directly and through its class's __call.
local getinfo, preludeSource = debug.getinfo, host.preludeSource
function host.raise(message)
  local level, frame = 2, getinfo(2, "S")
  while frame and frame.source:sub(1, #preludeSource) == preludeSource do
    level = level + 1
    frame = getinfo(level, "S")
  end
  error(message, level)
end

local function shortName(path) return path:match("[^.]+$") end

-- The end of the error's text: that the key does not exist, and which of the keys of the given tables was
-- probably meant; that one is also the second result.
local function missing(key, ...)
  local text = " does not exist"
  if type(key) ~= "string" then return text end
  local names = {}
  for i = 1, select("#", ...) do
    for name in pairs((select(i, ...))) do
      if type(name) == "string" then names[#names + 1] = name end
    end
  end
  local nearest = host.nearestName(key, names)
  return nearest and (text .. '; the nearest is "' .. nearest .. '"') or text, nearest
end
host.missing = missing

-- The tables after `members` hold the names that the access could have meant.
local function refuse(name, key, members, ...)
  local readable = members.getters[key] or members.functions[key]
  error(name .. "." .. tostring(key) .. (readable and " is read-only" or missing(key, ...)), 3)
end

local function newClassTable(path, members)
  local name, getters, setters = shortName(path), members.getters, members.setters
  classes[path] = setmetatable({}, {
    className = name,
    __metatable = name,
    __index = function(class, key)
      local getter = getters[key]
      if getter then return getter() end
      refuse(name, key, members, class, getters)
    end,
    __newindex = function(_, key, value)
      local setter = setters[key]
      if setter then return setter(value) end
      refuse(name, key, members, setters)
    end,
  })
  return classes[path]
end

local function copyInto(target, source)
  for key, value in pairs(source) do rawset(target, key, value) end
end

local function inherit(members, base)
  for kind, inherited in pairs(base) do
    for key, member in pairs(inherited) do
      if members[kind][key] == nil then members[kind][key] = member end
    end
  end
end

-- Returns the metatable of the class's instances. A base may be defined later, so members are inherited
-- in publish.
function host.defineClass(path, basePath, ofClass, ofInstance, enumValues)
  local class = newClassTable(path, ofClass)
  copyInto(class, ofClass.functions)
  copyInto(class, enumValues)
  instanceMembers[path] = { own = ofInstance, basePath = basePath }

  local name = shortName(path)
  local methods, getters, setters = ofInstance.functions, ofInstance.getters, ofInstance.setters
  local metatable = {
    __metatable = name,
    __index = function(self, key)
      local method = methods[key]
      if method then return method end
      local getter = getters[key]
      if getter then return getter(self) end
      refuse(name, key, ofInstance, methods, getters)
    end,
    __newindex = function(self, key, value)
      local setter = setters[key]
      if setter then return setter(self, value) end
      refuse(name, key, ofInstance, setters)
    end,
  }
  if path == "Engine.List" then host.makeSequence(metatable, ofInstance) end
  return metatable
end

local function place(path, class)
  local outerPath, name = path:match("^(.+)%.([^.]+)$")
  if outerPath then
    local outer = classes[outerPath]
    if not outer then
      outer = newClassTable(outerPath, { functions = {}, getters = {}, setters = {} })
      place(outerPath, outer)
    end
    rawset(outer, name, class)
  end
  if not path:find("^Engine%.") then rawset(_G, name or path, class) end
end

function host.publish()
  for path, members in pairs(instanceMembers) do
    local base = instanceMembers[members.basePath]
    while base do
      inherit(members.own, base.own)
      base = instanceMembers[base.basePath]
    end
    for key, method in pairs(members.own.functions) do
      if rawget(classes[path], key) == nil then rawset(classes[path], key, method) end
    end
    place(path, classes[path])
  end
  for name, value in pairs(host.Engine) do
    -- The C++ side of a value type, such as Quaternion.Euler, joins its Lua side.
    if classes["Engine." .. name] then copyInto(value, classes["Engine." .. name]) end
    rawset(classes.Engine, name, value)
  end
  rawset(classes.Engine, "RectTransform", classes["Engine.Transform"])
end

function host.findClass(path) return classes[path] end

local function lookUp(name)
  local value = _G
  for key in name:gmatch("[^.]+") do
    if type(value) ~= "table" then return nil end
    value = value[key]
  end
  return value
end

-- A strict table raises an error for a name that it lacks; here that is just a miss.
function host.findFunction(name)
  local ok, value = pcall(lookUp, name)
  if ok and type(value) == "function" then return value end
end
