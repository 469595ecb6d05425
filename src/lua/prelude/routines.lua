-- Script routines: coroutines that the engine resumes when their wait is over.
local host = ...
local Engine = host.Engine
local create, resume, running, status, yield =
  coroutine.create, coroutine.resume, coroutine.running, coroutine.status, coroutine.yield

-- The coroutines that StartRoutine made and nobody has stopped.
local active = setmetatable({}, { __mode = "k" })

local function suspend(name, awaited)
  if active[running() or false] == nil then
    error("Engine." .. name .. ": only a routine of Engine.StartRoutine can wait", 3)
  end
  yield(awaited)
end

local function expect(name, value, wanted, fits)
  if not fits then error(("Engine.%s: expected %s, got %s"):format(name, wanted, type(value)), 3) end
end

local function isHostRoutine(value) return getmetatable(value) == "Routine" end

function Engine.Wait(what)
  expect("Wait", what, "seconds or a Routine", type(what) == "number" or isHostRoutine(what))
  suspend("Wait", what)
end

function Engine.WaitFrame() suspend("WaitFrame") end

function Engine.WaitUntil(condition)
  expect("WaitUntil", condition, "function", type(condition) == "function")
  while not condition() do suspend("WaitUntil") end
end

function Engine.StartRoutine(body, ...)
  if isHostRoutine(body) then return Engine.StartRoutine(Engine.Wait, body) end
  expect("StartRoutine", body, "function or a Routine", type(body) == "function")
  local arguments, count = { ... }, select("#", ...)
  local routine = create(function() body(unpack(arguments, 1, count)) end)
  active[routine] = true
  host.StartRoutine(function()
    if not active[routine] then return end
    local ok, awaited = resume(routine)
    if not ok then error(debug.traceback(routine, tostring(awaited)), 0) end
    if status(routine) ~= "dead" then return awaited or true end
  end)
  return routine
end

function Engine.StopRoutine(routine)
  expect("StopRoutine", routine, "what StartRoutine returned", active[routine or false] ~= nil)
  active[routine] = false
end
