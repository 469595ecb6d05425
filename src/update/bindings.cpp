/*
 * Publishes the hot update to Lua: package entries, ordered lists of them, the catalogue with its
 * progress figures, and the notice dialog. One function registers them all; a Doc describes the
 * entry just before it, or the class or table itself when it comes first. The quoted strings are
 * the names that scripts use, so a C++ member can be renamed without touching the scripts, while a
 * changed string breaks those that use it.
 */
#include "lua/bind.h"
#include "update/abonormal.h"
#include "update/install.h"
#include "update/update_manager.h"

namespace fenmo {

void BindUpdate() {
  // Scripts write straight to these fields. `startPos` and `endPos` both count as part of the
  // package, so 100 and 149 span 50 bytes. A `module` of 6 is matched by the masks 2 and 4 but not
  // by 1, and a `module` of 0 is matched by no mask.
  lua::Class<FileEntity>("FileEntity")
      .Doc("One package of the hot update: a zip archive of bundles.")
      .New<>()
      .Field("fileName", &FileEntity::fileName)
      .Field("filePath", &FileEntity::filePath)
      .Doc("where the downloaded package lies")
      .Field("savePath", &FileEntity::savePath)
      .Doc("the folder that it is unzipped into")
      .Field("fileUrl", &FileEntity::fileUrl)
      .Field("www", &FileEntity::www)
      .Doc("for the scripts' own use")
      .Field("size", &FileEntity::size)
      .Field("error", &FileEntity::error)
      .Doc("for the scripts' own use")
      .Field("md5", &FileEntity::md5)
      .Doc("of the package file, in lower case")
      .Field("module", &FileEntity::module)
      .Doc("0 for the base game, or else a bit for each module that needs the package")
      .Field("check", &FileEntity::check)
      .Doc("equal texts stand for equal content")
      .Field("startPos", &FileEntity::startPos)
      .Doc("its first byte in the server's combined resource file")
      .Field("endPos", &FileEntity::endPos)
      .Doc("its last byte there");

  // Get and Values share the list's entries instead of cloning them, so a field changed through
  // one holder is changed for the others. Values gathers its result anew at each call, so a later
  // Set or Remove does not alter a result fetched before.
  lua::Class<FileList>("FileList")
      .Doc("Packages by name, in the order in which their names first came.")
      .New<>()
      .Property("Count", &FileList::Count)
      .Property("Keys", &FileList::Keys)
      .Property("Values", &FileList::Values)
      .Method("Get", &FileList::Get)
      .Doc("nil when it has no such name")
      .Method("ContainsKey", &FileList::ContainsKey)
      .Method("Set", &FileList::Set)
      .Doc("a replaced entry keeps its place; an error for nil")
      .Method("Remove", &FileList::Remove)
      .Method("Clear", &FileList::Clear);

  // ShowDownloadProgress writes `percent` and `description`, and DecompressTask writes
  // `decompressPercent`. Both ask for Instance at each write, so once a script has replaced
  // `_instance` the next figures go to the new object, and a script that kept the old one sees its
  // progress stand still.
  lua::Class<UpdateManager>("UpdateManager")
      .Doc(
          "The catalogue of the hot update: what the server has, what is installed, which module packages "
          "are pending, and how far the running update has come.")
      .New<>()
      .Variable("_instance", &UpdateManager::_instance)
      .Doc("the one that Instance gives; a script may replace it")
      .StaticProperty("Instance", &UpdateManager::Instance)
      .Doc("made at first use; as the scripts can replace it, do not keep it")
      .Function("ParseVersion", &UpdateManager::ParseVersion)
      .Doc("reads a binary file list whose packages lie under the URL; an error when it is damaged")
      .Field("hotresUpdateUrl", &UpdateManager::hotresUpdateUrl)
      .Doc("the server folder of the packages, as the version check last gave it; the downloads read it")
      .Field("percent", &UpdateManager::percent)
      .Doc("the download's progress, from 0 to 1")
      .Field("description", &UpdateManager::description)
      .Doc("the download's progress as a text")
      .Field("updateSize", &UpdateManager::updateSize)
      .Doc("for the scripts' own use")
      .Field("decompressPercent", &UpdateManager::decompressPercent)
      .Doc("the unzip's progress, from 0 to 1")
      .Method("UpdateVersion", &UpdateManager::UpdateVersion)
      .Doc(
          "records the server's base packages, and those of the modules in the mask, as installed; an error, "
          "changing nothing, when the list cannot be written, and a logged line without the two file lists")
      .Method("Complete", &UpdateManager::Complete)
      .Doc("UpdateVersion, after a line in the log")
      .Method("InsertUpdateBundle", &UpdateManager::InsertUpdateBundle)
      .Doc("adds a pending module package")
      .Method("ClearUpdateFiles", &UpdateManager::ClearUpdateFiles)
      .Doc("forgets every pending module package")
      .Method("NeedUpdate", &UpdateManager::NeedUpdate)
      .Doc("whether packages of the modules in the mask are pending")
      .Method("GetModuleFileEntity", &UpdateManager::GetModuleFileEntity)
      .Doc("the pending packages of the modules in the mask; also resets the progress")
      .Method("GetUpdateModuleAssetsSize", &UpdateManager::GetUpdateModuleAssetsSize)
      .Doc("the bytes of those packages")
      .Method("SetRemoteVersion", &UpdateManager::SetRemoteVersion)
      .Doc("the server's file list, for the comparison")
      .Method("SetLocalVersion", &UpdateManager::SetLocalVersion)
      .Doc("the installed file list, for the comparison");

  // Mind the order of arguments: Show takes confirm before cancel, while SetButtonName takes
  // cancel before confirm.
  lua::Table("Abonormal")
      .Doc(
          "The modal notice dialog, made from the template \"Prefabs/Update/AbnormalPanel\". An open dialog "
          "is reused.")
      .Function("Show",
                [](const std::string& text, Abonormal::Callback confirm, Abonormal::Callback cancel,
                   std::optional<bool> stay) {
                  // An omitted `stay` counts as false, so confirming closes the dialog. The result
                  // of Show is dropped, so the script gets no return value that tells whether the
                  // dialog appeared.
                  Abonormal::Show(text, std::move(confirm), std::move(cancel), stay.value_or(false));
                })
      .Doc(
          "(text, confirm, cancel, stay): two buttons, or a single one without a cancel function; with stay, "
          "confirming leaves it open. A template that is missing or lacks a part is logged, and nothing "
          "shows")
      .Function("SetTitle", &Abonormal::SetTitle)
      .Doc("holds until the dialog closes")
      .Function("SetButtonName", &Abonormal::SetButtonName)
      .Doc("(cancel, confirm); holds until the dialog closes")
      .Function("SetTextAnchor", &Abonormal::SetTextAnchor)
      .Doc("holds until the dialog closes");
}

}  // namespace fenmo
