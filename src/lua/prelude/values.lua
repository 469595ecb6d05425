-- Vectors, quaternions, colours and rectangles: plain tables of numbers, so that the compiler can see
-- through them. The host takes any table with the right keys and gives back tables with these metatables.
local host = ...
local error, getmetatable, ipairs, rawget, setmetatable, tostring, type =
  error, getmetatable, ipairs, rawget, setmetatable, tostring, type

local function number(name, value, default)
  if type(value) == "number" then return value end
  if value == nil then return default end
  host.raise(("%s.New: expected a number, got %s"):format(name, type(value)))
end

-- Defines Engine[name], whose fields are `keys`; `new` makes the bare table.
local function defineValue(name, keys, new)
  local class, meta, fields = {}, {}, {}
  for _, key in ipairs(keys) do fields[key] = true end
  -- So few that naming them all says what was meant where no one name is near.
  local has = ("; a %s has %s and %s"):format(name, table.concat(keys, ", ", 1, #keys - 1), keys[#keys])
  -- A read could have meant a field or a function, a write only a field. A field itself is refused on the
  -- class table, which has none, and is no slip of the pen.
  local function refuse(key, ...)
    local text, nearest = " does not exist", nil
    if not fields[key] then text, nearest = host.missing(key, ...) end
    error(name .. "." .. tostring(key) .. text .. ((fields[key] or nearest) and "" or has), 3)
  end
  local function refuseRead(_, key) refuse(key, fields, class) end
  local function refuseWrite(_, key) refuse(key, fields) end

  function class.New(...) return setmetatable(new(...), meta) end
  setmetatable(class, {
    __call = function(_, ...) return class.New(...) end,
    __index = refuseRead,
    __newindex = refuseWrite,
  })

  meta.__index = class
  meta.__newindex = refuseWrite
  function meta.__eq(a, b)
    for i = 1, #keys do
      if a[keys[i]] ~= b[keys[i]] then return false end
    end
    return true
  end
  function meta.__tostring(value)
    local texts = {}
    for i, key in ipairs(keys) do texts[i] = ("%.2f"):format(value[key]) end
    return "(" .. table.concat(texts, ", ") .. ")"
  end

  host[name], host.Engine[name] = meta, class
  return class, meta
end

-- Adds the arithmetic of values that work field by field. An absent field counts as 0, so vectors of
-- different sizes mix; the left one decides the size of the result. `operation` names a use, for the error
-- of an operand that does not fit it.
local function addArithmetic(name, keys, class, meta)
  local k1, k2, k3, k4 = keys[1], keys[2], keys[3] or false, keys[4] or false
  local new = class.New

  local function refuse(operation, wanted, value)
    host.raise(("%s: expected %s, got %s"):format(operation, wanted, host.describe(value)))
  end

  local function fields(value, operation)
    if type(value) == "table" then
      local v1, v2 = rawget(value, k1), rawget(value, k2)
      if type(v1) == "number" and type(v2) == "number" then
        return v1, v2, rawget(value, k3) or 0, rawget(value, k4) or 0
      end
    end
    refuse(operation, name, value)
  end

  local function factor(value, operation)
    if type(value) ~= "number" then refuse(operation, "a number", value) end
    return value
  end

  local function combine(a, s, b, t, operation)
    local a1, a2, a3, a4 = fields(a, operation)
    local b1, b2, b3, b4 = fields(b, operation)
    return new(a1 * s + b1 * t, a2 * s + b2 * t, a3 * s + b3 * t, a4 * s + b4 * t)
  end

  local function scale(value, by, operation)
    local v1, v2, v3, v4 = fields(value, operation)
    return new(v1 * by, v2 * by, v3 * by, v4 * by)
  end

  local add, subtract, multiply, divide = name .. " +", name .. " -", name .. " *", name .. " /"
  function meta.__add(a, b) return combine(a, 1, b, 1, add) end
  function meta.__sub(a, b) return combine(a, 1, b, -1, subtract) end
  function meta.__unm(a) return scale(a, -1, subtract) end
  -- Lua calls the left operand's metamethod first, so an `a` of another kind means that `b` is this value.
  function meta.__div(a, divisor)
    if getmetatable(a) ~= meta then refuse(divide, name, a) end
    return scale(a, 1 / factor(divisor, divide), divide)
  end
  function meta.__mul(a, b)
    if getmetatable(a) ~= meta then return scale(b, factor(a, multiply), multiply) end
    return scale(a, factor(b, multiply), multiply)
  end

  local function dot(a, b, operation)
    local a1, a2, a3, a4 = fields(a, operation)
    local b1, b2, b3, b4 = fields(b, operation)
    return a1 * b1 + a2 * b2 + a3 * b3 + a4 * b4
  end
  local lerp, dotted, length, distance, normalized =
    name .. ".Lerp", name .. ".Dot", name .. ".Length", name .. ".Distance", name .. ".Normalized"
  local function lengthOf(a, operation) return math.sqrt(dot(a, a, operation)) end

  rawset(class, "Lerp", function(a, b, t) return combine(a, 1 - factor(t, lerp), b, t, lerp) end)
  rawset(class, "Dot", function(a, b) return dot(a, b, dotted) end)
  rawset(class, "Length", function(a) return lengthOf(a, length) end)
  rawset(class, "Distance", function(a, b) return lengthOf(combine(a, 1, b, -1, distance)) end)
  rawset(class, "Normalized", function(a)
    local size = lengthOf(a, normalized)
    return scale(a, size > 1e-5 and 1 / size or 0, normalized)
  end)
end

local function defineLinear(name, keys, new) addArithmetic(name, keys, defineValue(name, keys, new)) end

defineLinear("Vector2", { "x", "y" }, function(x, y)
  return { x = number("Vector2", x, 0), y = number("Vector2", y, 0) }
end)

defineLinear("Vector3", { "x", "y", "z" }, function(x, y, z)
  return { x = number("Vector3", x, 0), y = number("Vector3", y, 0), z = number("Vector3", z, 0) }
end)

defineLinear("Vector4", { "x", "y", "z", "w" }, function(x, y, z, w)
  local name = "Vector4"
  return { x = number(name, x, 0), y = number(name, y, 0), z = number(name, z, 0), w = number(name, w, 0) }
end)

defineLinear("Color", { "r", "g", "b", "a" }, function(r, g, b, a)
  local name = "Color"
  return { r = number(name, r, 1), g = number(name, g, 1), b = number(name, b, 1), a = number(name, a, 1) }
end)

defineValue("Rect", { "x", "y", "width", "height" }, function(x, y, width, height)
  local name = "Rect"
  return { x = number(name, x, 0), y = number(name, y, 0), width = number(name, width, 0), height = number(name, height, 0) }
end)

local Quaternion, quaternionMeta = defineValue("Quaternion", { "x", "y", "z", "w" }, function(x, y, z, w)
  local name = "Quaternion"
  return { x = number(name, x, 0), y = number(name, y, 0), z = number(name, z, 0), w = number(name, w, 1) }
end)

function quaternionMeta.__mul(rotation, other)
  if getmetatable(other) == quaternionMeta then return Quaternion.Combine(rotation, other) end
  return Quaternion.Rotate(rotation, other)
end
