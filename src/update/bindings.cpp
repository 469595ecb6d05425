#include "lua/bind.h"
#include "update/abonormal.h"
#include "update/install.h"
#include "update/update_manager.h"

namespace fenmo {

void BindUpdate() {
  lua::Class<FileEntity>("FileEntity")
      .New<>()
      .Field("fileName", &FileEntity::fileName)
      .Field("filePath", &FileEntity::filePath)
      .Field("savePath", &FileEntity::savePath)
      .Field("fileUrl", &FileEntity::fileUrl)
      .Field("www", &FileEntity::www)
      .Field("size", &FileEntity::size)
      .Field("error", &FileEntity::error)
      .Field("md5", &FileEntity::md5)
      .Field("module", &FileEntity::module)
      .Field("check", &FileEntity::check)
      .Field("startPos", &FileEntity::startPos)
      .Field("endPos", &FileEntity::endPos);

  lua::Class<FileList>("FileList")
      .New<>()
      .Property("Count", &FileList::Count)
      .Property("Keys", &FileList::Keys)
      .Property("Values", &FileList::Values)
      .Method("Get", &FileList::Get)
      .Method("ContainsKey", &FileList::ContainsKey)
      .Method("Set", &FileList::Set)
      .Method("Remove", &FileList::Remove)
      .Method("Clear", &FileList::Clear);

  lua::Class<UpdateManager>("UpdateManager")
      .New<>()
      .Variable("_instance", &UpdateManager::_instance)
      .StaticProperty("Instance", &UpdateManager::Instance)
      .Function("ParseVersion", &UpdateManager::ParseVersion)
      .Field("hotresUpdateUrl", &UpdateManager::hotresUpdateUrl)
      .Field("percent", &UpdateManager::percent)
      .Field("description", &UpdateManager::description)
      .Field("updateSize", &UpdateManager::updateSize)
      .Field("decompressPercent", &UpdateManager::decompressPercent)
      .Method("UpdateVersion", &UpdateManager::UpdateVersion)
      .Method("Complete", &UpdateManager::Complete)
      .Method("InsertUpdateBundle", &UpdateManager::InsertUpdateBundle)
      .Method("ClearUpdateFiles", &UpdateManager::ClearUpdateFiles)
      .Method("NeedUpdate", &UpdateManager::NeedUpdate)
      .Method("GetModuleFileEntity", &UpdateManager::GetModuleFileEntity)
      .Method("GetUpdateModuleAssetsSize", &UpdateManager::GetUpdateModuleAssetsSize)
      .Method("SetRemoteVersion", &UpdateManager::SetRemoteVersion)
      .Method("SetLocalVersion", &UpdateManager::SetLocalVersion);

  lua::Table("Abonormal")
      .Function("Show",
                [](const std::string& text, Abonormal::Callback confirm, Abonormal::Callback cancel,
                   std::optional<bool> stay) {
                  Abonormal::Show(text, std::move(confirm), std::move(cancel), stay.value_or(false));
                })
      .Function("SetTitle", &Abonormal::SetTitle)
      .Function("SetButtonName", &Abonormal::SetButtonName)
      .Function("SetTextAnchor", &Abonormal::SetTextAnchor);
}

}  // namespace fenmo
