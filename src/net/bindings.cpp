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
      .New<>()
      .New<Bytes>()
      .Field("buffLen", &ByteBuffer::buffLen)
      .Method("WriteByte", &ByteBuffer::WriteByte)
      .Method("WriteShort", &ByteBuffer::WriteShort)
      .Method("WriteInt", &ByteBuffer::WriteInt)
      .Method("WriteLong", &ByteBuffer::WriteLong)
      .Method("WriteFloat", &ByteBuffer::WriteFloat)
      .Method("WriteDouble", &ByteBuffer::WriteDouble)
      .Method("WriteString", &ByteBuffer::WriteString)
      .Method("WriteBytes", &ByteBuffer::WriteBytes)
      .Method("WriteBuffer", &ByteBuffer::WriteBuffer)
      .Method("ReadByte", &ByteBuffer::ReadByte)
      .Method("ReadShort", &ByteBuffer::ReadShort)
      .Method("ReadInt", &ByteBuffer::ReadInt)
      .Method("ReadLong", &ByteBuffer::ReadLong)
      .Method("ReadFloat", &ByteBuffer::ReadFloat)
      .Method("ReadDouble", &ByteBuffer::ReadDouble)
      .Method("ReadString", &ByteBuffer::ReadString)
      .Method("ReadBytes", &ByteBuffer::ReadBytes)
      .Method("ReadBuffer", &ByteBuffer::ReadBuffer)
      .Method("ToBytes", &ByteBuffer::ToBytes)
      .Method("Flush", &ByteBuffer::Flush)
      .Method("Close", &ByteBuffer::Close);

  lua::Class<NetworkManager, Manager>("Tarnwick.NetworkManager")
      .Function("AddEvent", &NetworkManager::AddEvent)
      .Method("OnInit", &NetworkManager::OnInit)
      .Method("InitNet", &NetworkManager::InitNet)
      .Method("SetDesEncryptFun", &NetworkManager::SetDesEncryptFun)
      .Method("ClearEncryptFun", &NetworkManager::ClearEncryptFun)
      .Method("SetRecvMaxSize", &NetworkManager::SetRecvMaxSize)
      .Method("SendConnect", &NetworkManager::SendConnect)
      .Method("Close", &NetworkManager::Close)
      .Method("SendBufferMessageSync", &NetworkManager::SendBufferMessageSync)
      .Method("SendMessage", &NetworkManager::SendMessage)
      .Method("SendMessageSync", &NetworkManager::SendMessageSync)
      .Method("IsConnected", &NetworkManager::IsConnected)
      .Method("Unload", &NetworkManager::Unload);
}

void BindPlatformServices() {
  lua::Table("Tarnwick.Util")
      .Function("GameDot", &Util::GameDot)
      .Function("GameDotWithCB", &Util::GameDotWithCB)
      .Function("CorGameDot", &Util::CorGameDot);

  lua::Class<NativeBridge, Component>("Tarnwick.NativeBridge")
      .StaticProperty("Instance", &NativeBridge::Instance)
      .Method("InitSDK", &NativeBridge::InitSDK)
      .Method("GetDeviceId", &NativeBridge::GetDeviceId)
      .Method("GetIMEI", &NativeBridge::GetIMEI)
      .Method("GetMEID", &NativeBridge::GetMEID)
      .Method("GetInstallSource", &NativeBridge::GetInstallSource)
      .Method("GetLanguage", &NativeBridge::GetLanguage)
      .Method("GetCountry", &NativeBridge::GetCountry)
      .Method("FaceBookLogin", &NativeBridge::FaceBookLogin)
      .Method("Login", &NativeBridge::Login)
      .Method("Logout", &NativeBridge::Logout)
      .Method("Customer", &NativeBridge::Customer)
      .Method("ShowGoogleAd", &NativeBridge::ShowGoogleAd)
      .Method("AdClose", &NativeBridge::AdClose)
      .Method("Pay", &NativeBridge::Pay)
      .Method("Share", &NativeBridge::Share)
      .Method("InstallAPK", &NativeBridge::InstallAPK)
      .Method("OpenGooglePlay", &NativeBridge::OpenGooglePlay)
      .Method("UploadUserInfo", &NativeBridge::UploadUserInfo)
      .Method("NativeCallNoArgs", &NativeBridge::NativeCallNoArgs)
      .Method("NativeCallArgs1", &NativeBridge::NativeCallArgs1)
      .Method("NativeCallArgs2", &NativeBridge::NativeCallArgs2)
      .Method("CopyTextToClipboard", &NativeBridge::CopyTextToClipboard)
      .Method("ServerNotitfPayBackUrl", &NativeBridge::ServerNotitfPayBackUrl)
      .Method("GetAccessToken", &NativeBridge::GetAccessToken)
      .Method("GetIpList", &NativeBridge::GetIpList);

  lua::Class<CaptrueScreenShot, Component>("CaptrueScreenShot")
      .Method("CaptureShot", &CaptrueScreenShot::CaptureShot);
}

}  // namespace

void BindNet() {
  BindGameConnection();
  BindPlatformServices();
}

}  // namespace fenmo
