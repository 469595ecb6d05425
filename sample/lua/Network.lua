-- The enciphered link to the game server; tools/devserver/fishing_rules.cpp is the other side.
Network = {}

local CONNECTED, MESSAGE = 101, 104
local JOIN, WELCOME, HIT, KILL = 1, 2, 3, 4

local net = LuaHelper.GetNetManager()
local listener
local state = "offline"

local function Message(type)
  local buffer = ByteBuffer.New()
  buffer:WriteByte(type)
  return buffer
end

local function Join()
  local key = UEncrypt.GenerateRandom(8)
  net:ClearEncryptFun()
  net:SendMessageSync(UEncrypt.RSAEncrypt(key))
  UEncrypt.SetDesKey(key)
  net:SetDesEncryptFun()

  local join = Message(JOIN)
  join:WriteString(Engine.StoredSettings.GetString("name"))
  net:SendBufferMessageSync(join)
end

local function Receive(buffer)
  local type = buffer:ReadByte()
  if type == WELCOME then
    state = "online"
    listener.OnWelcome(buffer:ReadInt())
  elseif type == KILL then
    listener.OnKill(buffer:ReadInt(), buffer:ReadInt(), buffer:ReadInt())
  end
end

-- Connects, unless that is done or under way. `to` has OnWelcome(score), OnKill(fish, prize, score) and OnDrop().
function Network.Connect(to)
  listener = to
  if state ~= "offline" then return end
  state = "connecting"
  AppConst.SocketAddress, AppConst.SocketPort = AppConst.GameIp, tonumber(AppConst.GamePort)
  net:InitNet(0)
  net:SendConnect()
end

function Network.ReportHit(fish, kind)
  if state ~= "online" or not net:IsConnected() then return end
  local hit = Message(HIT)
  hit:WriteInt(fish)
  hit:WriteByte(kind)
  net:SendBufferMessageSync(hit)
end

-- The host calls this too, at shutdown.
function Network.Unload()
  listener, state = nil, "offline"
  net:Close()
end

function Network.OnSocket(code, buffer)
  if not listener then return end
  if code == CONNECTED then
    Join()
  elseif code == MESSAGE then
    Receive(buffer)
  else
    state = "offline"
    listener.OnDrop()
  end
end
