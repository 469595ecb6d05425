-- Lets the host's live lists be read and written like sequences.
local host = ...
local getmetatable, type, tableIpairs = getmetatable, type, ipairs

function host.makeSequence(metatable, members)
  local get, set, count = members.functions.Get, members.functions.Set, members.getters.Count
  local index, newIndex = metatable.__index, metatable.__newindex

  function metatable.__index(list, key)
    if type(key) == "number" then return get(list, key) end
    return index(list, key)
  end

  function metatable.__newindex(list, key, value)
    if type(key) == "number" then return set(list, key, value) end
    return newIndex(list, key, value)
  end

  function metatable.__len(list) return count(list) end
end

-- By count, because a destroyed item reads as nil.
local function step(list, position)
  if position < #list then return position + 1, list[position + 1] end
end

-- LuaJIT's own knows no metamethod.
function ipairs(sequence)
  if type(sequence) == "userdata" and getmetatable(sequence) == "List" then return step, sequence, 0 end
  return tableIpairs(sequence)
end
