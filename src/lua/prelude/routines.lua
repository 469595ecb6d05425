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

local function expect(name, value, wanted, fits, found)
  if not fits then error(("Engine.%s: expected %s, got %s"):format(name, wanted, found or type(value)), 3) end
end

local function isHostRoutine(value) return getmetatable(value) == "Routine" end

-- NaN is no number of seconds: a wait for it would never end.
local function isWait(value) return (type(value) == "number" and value == value) or isHostRoutine(value) end

function Engine.Wait(what)
  expect("Wait", what, "seconds or a Routine", isWait(what), what ~= what and host.describe(what) or nil)
  suspend("Wait", what)
end

function Engine.WaitFrame() suspend("WaitFrame") end

function Engine.WaitUntil(condition)
  expect("WaitUntil", condition, "function", type(condition) == "function")
  while not condition() do suspend("WaitUntil") end
end

-- Only a message handler sees the line where a Lua function failed: once the coroutine is dead, that is
-- lost.
local function run(body, ...) return xpcall(body, host.traceback, ...) end

-- A routine that yields what is no wait would never be resumed as its writer meant. The error is placed at
-- the script's line where it yielded, and ends the routine.
local function yieldedAmiss(routine, value)
  local text = "coroutine.yield in a routine: expected nothing (the next frame), a number of seconds or a "
    .. "Routine, got " .. host.describe(value)
  return host.tracebackOf(routine, text, true)
end

function Engine.StartRoutine(body, ...)
  if isHostRoutine(body) then return Engine.StartRoutine(Engine.Wait, body) end
  expect("StartRoutine", body, "function or a Routine", type(body) == "function")
  local routine, arguments, count = create(run), { body, ... }, select("#", ...) + 1
  active[routine] = true
  -- The host takes a routine's traceback as it is, since one raised from here would run through the
  -- prelude.
  host.StartRoutine(function()
    if not active[routine] then return end
    local ok, awaited, failure = resume(routine, unpack(arguments, 1, count))
    -- A later resume ends a wait, which gives nothing.
    count = 0
    -- The body's errors end in its handler; this one is of the resume itself, as when a script has
    -- resumed the coroutine to its end.
    if not ok then return host.tracebackOf(routine, tostring(awaited)) end
    if status(routine) ~= "dead" then
      if awaited == nil then return true end
      if isWait(awaited) then return awaited end
      active[routine] = false
      return yieldedAmiss(routine, awaited)
    end
    -- It has ended, and `awaited` is whether the body succeeded.
    if not awaited then return failure end
  end)
  return routine
end

function Engine.StopRoutine(routine)
  expect("StopRoutine", routine, "what StartRoutine returned", active[routine or false] ~= nil)
  active[routine] = false
end
