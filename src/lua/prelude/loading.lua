-- Sends require, dofile and loadfile through the host's loader, and print to the engine log.
local host = ...
local package, loadstring, collectgarbage = package, loadstring, collectgarbage
local searchLibrary, searchLibraryRoot = package.loaders[3], package.loaders[4]

-- Lua's own paths also search the working folder, which may hold anything at all. Of them only the
-- system's module folders are kept; the application adds its script folders and its Native folder.
local function systemFolders(paths)
  local kept = {}
  for pattern in paths:gmatch("[^;]+") do
    if pattern:sub(1, 1) == "/" then kept[#kept + 1] = pattern end
  end
  return table.concat(kept, ";")
end
package.path, package.cpath = systemFolders(package.path), systemFolders(package.cpath)

-- The chunk of a script, or nothing with why: that it is not there, cannot be read or does not compile.
local function compile(name)
  local source, unreadable = host.read(name)
  if not source then return nil, unreadable end
  local chunk, syntaxError = loadstring(source, "@" .. (name:find("%.lua$") and name or name .. ".lua"))
  if syntaxError then host.cannotCompile(name, syntaxError) end
  return chunk, syntaxError
end

-- What goes wrong in loading is raised at the line of the script that asked for the script, as a bound
-- function's errors are. A script that the host runs itself was asked for by no line, and its error has no
-- place. `level` counts up from the function that asked for the check.
local function checkName(name, caller, level)
  if type(name) ~= "string" then
    error(("%s: expected the name of a script, got %s"):format(caller, host.describe(name)), level + 1)
  end
end

-- Called by require, so the script that required the module is two levels up.
table.insert(package.loaders, 2, function(module)
  local name = module:gsub("%.lua$", ""):gsub("%.", "/")
  local chunk, problem = compile(name)
  if chunk then return chunk end
  if problem then error(problem, 3) end
  return "\n\tcannot open " .. name .. ".lua among the application's scripts"
end)

local function notThere(name) return "cannot open " .. name .. ": it is not among the application's scripts" end

function loadfile(name)
  checkName(name, "loadfile", 2)
  local chunk, problem = compile(name)
  if chunk then return chunk end
  return nil, problem or notThere(name)
end

function dofile(name)
  checkName(name, "dofile", 2)
  local chunk, problem = compile(name)
  if not chunk then error(problem or notThere(name), 2) end
  return chunk()
end
host.doFile = dofile

function host.doString(source, name)
  local chunk, syntaxError = loadstring(source, "=" .. name)
  if not chunk then error(syntaxError, 0) end
  return chunk()
end

function host.addPackagePath(pattern) package.path = package.path .. ";" .. pattern end

function host.preloadModule(name) package.preload[name] = host.linkedModules[name] end

local function openModule(name)
  local open = host.linkedModules[name] or searchLibrary(name)
  if type(open) ~= "function" then open = searchLibraryRoot(name) end
  if type(open) ~= "function" then error("neither the Native folder nor Lua's C path holds such a library", 0) end
  package.loaded[name] = open(name) or package.loaded[name] or true
end

function host.openModule(name, folder)
  local pattern = folder .. "/?.so;"
  if not package.cpath:find(pattern, 1, true) then package.cpath = pattern .. package.cpath end
  if package.loaded[name] then return end
  local ok, problem = pcall(openModule, name)
  if not ok then return tostring(problem) end
end

function host.collectGarbage() collectgarbage("collect") end

function print(...)
  local texts = {}
  for i = 1, select("#", ...) do texts[i] = tostring((select(i, ...))) end
  host.print(table.concat(texts, "\t"))
end
