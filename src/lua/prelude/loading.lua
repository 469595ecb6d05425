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

local function compile(name)
  local source = host.read(name)
  if not source then return end
  local chunk, syntaxError = loadstring(source, "@" .. (name:find("%.lua$") and name or name .. ".lua"))
  if syntaxError then host.cannotCompile(name, syntaxError) end
  return chunk, syntaxError
end

table.insert(package.loaders, 2, function(module)
  local name = module:gsub("%.lua$", ""):gsub("%.", "/")
  local chunk, syntaxError = compile(name)
  if syntaxError then error(syntaxError, 0) end
  return chunk or "\n\tcannot open " .. name .. ".lua among the application's scripts"
end)

function loadfile(name)
  local chunk, syntaxError = compile(name)
  if chunk then return chunk end
  return nil, syntaxError or "cannot open " .. name .. ": it is not among the application's scripts"
end

local function run(chunk, problem)
  if not chunk then error(problem, 0) end
  return chunk()
end

local loadfile = loadfile
function dofile(name) return run(loadfile(name)) end
host.doFile = dofile

function host.doString(source, name) return run(loadstring(source, "=" .. name)) end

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
