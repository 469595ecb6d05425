#include "crypto/wang_ba_main.h"

#include "crypto/built_in_keys.h"
#include "crypto/file_encrypt_decrypt.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/scene/fields.h"

namespace fenmo {

void WangBaMain::DeclareFields(Fields& field) { field("txText", txText); }

void WangBaMain::OnCreate() {
  if (txText) txText->Owner().SetActive(false);
  if (Platform().kind != PlatformKind::Windows) return;
  LogInfo("Wang ba initile");
  IsTrue = true;

  // Forward slashes open the file on every system; the message spells the path as the café's staff would.
  std::string path = ReplaceAll(Platform().applicationDataPath.string(), "qamo_Data", "Mono/Others/ch");
  if (!FileExists(path)) {
    return LogError("WangBaMain ch file is not exists  path::{}", ReplaceAll(path, "/", "\\"));
  }
  code = FileEncryptDecrypt::Decrypt(path, BuiltInKeys::cafeKey);
  if (txText) txText->SetText(code);
  LogInfo("wangba code::{}", code);
}

}  // namespace fenmo
