#include "lua/bind.h"
#include "lua/script_routines.h"
#include "net/captrue_screen_shot.h"
#include "net/install.h"
#include "net/native_bridge.h"
#include "net/network_manager.h"
#include "net/web_post.h"

namespace fenmo {
namespace {

void BindGameConnection() {
  lua::Class<ByteBuffer>("Tarnwick.ByteBuffer")
      .Doc(
          "The body of a game-server message, made for writing (New()) or for reading (New(bytes)). Integers "
          "are little-endian, floating-point values big-endian, and texts and bytes carry no length. Using "
          "it in the other mode, or after Close, is an error.")
      .New<>()
      .New<Bytes>()
      .Payload<&ByteBuffer::Size>()
      .Field("buffLen", &ByteBuffer::buffLen)
      .Doc("the length that it was made over, for the scripts' own use")
      .Method("WriteByte", &ByteBuffer::WriteByte)
      .Method("WriteShort", &ByteBuffer::WriteShort)
      .Method("WriteInt", &ByteBuffer::WriteInt)
      .Method("WriteLong", &ByteBuffer::WriteLong)
      .Method("WriteFloat", &ByteBuffer::WriteFloat)
      .Method("WriteDouble", &ByteBuffer::WriteDouble)
      .Method("WriteString", &ByteBuffer::WriteString)
      .Doc("the text's bytes, without a length")
      .Method("WriteBytes", &ByteBuffer::WriteBytes)
      .Method("WriteBuffer", &ByteBuffer::WriteBuffer)
      .Doc("the same as WriteBytes")
      .Method("ReadByte", &ByteBuffer::ReadByte)
      .Doc("an error when too few bytes are left, which are consumed all the same; so for every number")
      .Method("ReadShort", &ByteBuffer::ReadShort)
      .Method("ReadInt", &ByteBuffer::ReadInt)
      .Method("ReadLong", &ByteBuffer::ReadLong)
      .Method("ReadFloat", &ByteBuffer::ReadFloat)
      .Method("ReadDouble", &ByteBuffer::ReadDouble)
      .Method("ReadString", &ByteBuffer::ReadString)
      .Doc("that many bytes as text, or what is left when that is less")
      .Method("ReadBytes", &ByteBuffer::ReadBytes)
      .Doc("that many bytes, or what is left when that is less")
      .Method("ReadBuffer", &ByteBuffer::ReadBuffer)
      .Doc("the same as ReadBytes")
      .Method("ToBytes", &ByteBuffer::ToBytes)
      .Doc("what has been written")
      .Method("Flush", &ByteBuffer::Flush)
      .Doc("does nothing but insist that it is for writing")
      .Method("Close", &ByteBuffer::Close)
      .Doc("frees it; any further use is an error");

  lua::Class<NetworkManager, Manager>("Tarnwick.NetworkManager")
      .Doc(
          "The scripts' handle on the game connection. It passes their calls to its transport, ignoring them "
          "while there is none, and once a frame hands the queued events, at most 2,000 of them, to "
          "Network.OnSocket(code, buffer): 101 connected, 102 failed or closed, 103 closed by the server, "
          "104 a message.")
      .Function("AddEvent", &NetworkManager::AddEvent)
      .Doc("queues an event for Network.OnSocket; any thread")
      .Method("OnInit", &NetworkManager::OnInit)
      .Doc("does nothing")
      .Method("InitNet", &NetworkManager::InitNet)
      .Doc("makes the transport: 1 a SocketClient, else a NetworkClient; the one it replaces is not closed")
      .Method("SetDesEncryptFun", &NetworkManager::SetDesEncryptFun)
      .Doc(
          "NetworkClient only: enciphers and deciphers frames with the session key, which "
          "UEncrypt.SetDesKey must have set before the next frame; a SocketClient logs an error")
      .Method("ClearEncryptFun", &NetworkManager::ClearEncryptFun)
      .Doc("NetworkClient only: sends and reads frames plain again; a SocketClient logs an error")
      .Method("SetRecvMaxSize", &NetworkManager::SetRecvMaxSize)
      .Doc("the most bytes read at a time; an error below 1")
      .Method("SendConnect", &NetworkManager::SendConnect)
      .Doc(
          "connects to AppConst.SocketAddress and SocketPort, resolving the name before it returns; the "
          "outcome arrives as event 101 or 102")
      .Method("Close", &NetworkManager::Close)
      .Doc("closes the connection, which ends with event 102")
      .Method("SendBufferMessageSync", &NetworkManager::SendBufferMessageSync)
      .Doc(
          "sends the buffer's bytes as one frame, blocking up to 0.5 s (NetworkClient) or 1 s; a failure "
          "adds event 102")
      .Method("SendMessage", &NetworkManager::SendMessage)
      .Doc("SocketClient only: sends without blocking and closes the buffer; NetworkClient sends nothing")
      .Method("SendMessageSync", &NetworkManager::SendMessageSync)
      .Doc("sends bytes as one frame, blocking like SendBufferMessageSync")
      .Method("IsConnected", &NetworkManager::IsConnected)
      .Method("Unload", &NetworkManager::Unload)
      .Doc("calls the scripts' Network.Unload, if there is one; the host calls it at shutdown");
}

void BindPlatformServices() {
  lua::Table("Tarnwick.Util")
      .Function("GameDot", &Util::GameDot)
      .Doc(
          "posts telemetry point type to the WebIp server, when isGameDotEnable; a failure is logged and "
          "dropped")
      .Function("GameDotWithCB", &Util::GameDotWithCB)
      .Doc(
          "GameDot, and calls the function once the request has ended, whatever its outcome, or at once "
          "when the poster is off")
      .Function("CorGameDot", &Util::CorGameDot)
      .Doc("GameDot, as a routine to wait for, posted even without isGameDotEnable");

  lua::Class<NativeBridge, Component>("Tarnwick.NativeBridge")
      .Doc(
          "The scripts' way to the platform's SDKs: each call goes to the activity, and its answers go to "
          "functions of BridgeSDK. Without an activity, as here, every call does nothing and gives nil.")
      .StaticProperty("Instance", &NativeBridge::Instance)
      .Doc("the first bridge created, which serves the whole process")
      .Method("InitSDK", &NativeBridge::InitSDK)
      .Doc("does nothing: the activity sets its SDKs up by itself")
      .Method("GetDeviceId", &NativeBridge::GetDeviceId)
      .Method("GetIMEI", &NativeBridge::GetIMEI)
      .Doc("of the SIM slot of that number")
      .Method("GetMEID", &NativeBridge::GetMEID)
      .Method("GetInstallSource", &NativeBridge::GetInstallSource)
      .Method("GetLanguage", &NativeBridge::GetLanguage)
      .Method("GetCountry", &NativeBridge::GetCountry)
      .Method("FaceBookLogin", &NativeBridge::FaceBookLogin)
      .Method("Login", &NativeBridge::Login)
      .Doc("the answer reaches BridgeSDK.LoginCallback")
      .Method("Logout", &NativeBridge::Logout)
      .Method("Customer", &NativeBridge::Customer)
      .Method("ShowGoogleAd", &NativeBridge::ShowGoogleAd)
      .Method("AdClose", &NativeBridge::AdClose)
      .Method("Pay", &NativeBridge::Pay)
      .Doc("the answer reaches BridgeSDK.PayCallback")
      .Method("Share", &NativeBridge::Share)
      .Doc("the answer reaches BridgeSDK.ShareCallback")
      .Method("InstallAPK", &NativeBridge::InstallAPK)
      .Method("OpenGooglePlay", &NativeBridge::OpenGooglePlay)
      .Method("UploadUserInfo", &NativeBridge::UploadUserInfo)
      .Method("NativeCallNoArgs", &NativeBridge::NativeCallNoArgs)
      .Doc("calls the activity's method of that name and gives its answer")
      .Method("NativeCallArgs1", &NativeBridge::NativeCallArgs1)
      .Method("NativeCallArgs2", &NativeBridge::NativeCallArgs2)
      .Method("CopyTextToClipboard", &NativeBridge::CopyTextToClipboard)
      .Method("ServerNotitfPayBackUrl", &NativeBridge::ServerNotitfPayBackUrl)
      .Method("GetAccessToken", &NativeBridge::GetAccessToken)
      .Doc("does nothing: the activity fetches its tokens by itself")
      .Method("GetIpList", &NativeBridge::GetIpList)
      .Doc(
          "the IPv4 addresses but loopback of the host, or of this device for an empty name; just the name "
          "when it does not resolve");

  lua::Class<CaptrueScreenShot, Component>("CaptrueScreenShot")
      .Doc("Takes what a camera sees as a picture for sharing.")
      .Method("CaptureShot", &CaptrueScreenShot::CaptureShot)
      .Doc(
          "gives function(texture) the bottom-centre of the screen, as large as the rectangle but no larger "
          "than the screen, at the end of the frame; only the function given last is called");
}

}  // namespace

void BindNet() {
  BindGameConnection();
  BindPlatformServices();
}

}  // namespace fenmo
