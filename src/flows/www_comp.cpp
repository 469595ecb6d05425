/*
 * Runs file reads and copies for scripts as routines on a scene object's component. Each static
 * operation goes through Prepare, which stores the callback before the routine starts, and the
 * routine calls it after its last file. The callback and loadList belong to the component, so
 * operations on one object share them.
 */
#include "flows/www_comp.h"

#include "flows/first_start_copy.h"

namespace fenmo {

WWWComp& WWWComp::Prepare(SceneObject& object, lua::Function onFinished) {
  WWWComp& component = GetComp(object);
  component.onFinished = std::move(onFinished);
  return component;
}

WWWComp& WWWComp::DownloadFile(SceneObject& object, std::string url, lua::Function onFinished) {
  WWWComp& component = Prepare(object, std::move(onFinished));
  component.DownloadFileCor(std::move(url));
  return component;
}

WWWComp& WWWComp::DownloadFiles(SceneObject& object, Texts urls, lua::Function onFinished) {
  WWWComp& component = Prepare(object, std::move(onFinished));
  component.DownloadFilesCor(std::move(urls));
  return component;
}

WWWComp& WWWComp::MoveFiles(SceneObject& object, Texts srcPaths, Texts dstPaths, lua::Function onFinished) {
  WWWComp& component = Prepare(object, std::move(onFinished));
  component.StartRoutine(component.CopyEach(std::move(srcPaths), std::move(dstPaths)));
  return component;
}

WWWComp& WWWComp::FirstMoveFiles(SceneObject& object, lua::Function onFinished) {
  WWWComp& component = Prepare(object, std::move(onFinished));
  component.StartRoutine(component.CopyAtFirstStart());
  return component;
}

Routine WWWComp::ReadOne(std::string url) {
  // Shared ownership lets the read outlive this routine when the script keeps it.
  auto read = std::make_shared<WebRequest>(std::move(url));
  co_await *read;
  onFinished(read);
}

Routine WWWComp::ReadEach(Texts urls) {
  loadList.clear();
  for (const std::string& url : urls) {
    auto read = std::make_shared<WebRequest>(url);
    // Listed before its outcome is known, so failed reads stay in and positions match those of
    // `urls`.
    loadList.push_back(read);
    co_await *read;
  }
  onFinished(loadList);
}

Routine WWWComp::CopyEach(Texts srcPaths, Texts dstPaths) {
  for (size_t i = 0; i < srcPaths.size(); ++i) {
    // Checked file by file: with three sources and two destinations, two copies are attempted
    // before this throws, and onFinished is not called. Surplus destinations are ignored.
    if (i == dstPaths.size()) throw Error("MoveFiles has no destination for \"{}\"", srcPaths[i]);
    co_await CopyByUrl(srcPaths[i], dstPaths[i]);
  }
  onFinished();
}

Routine WWWComp::CopyAtFirstStart() {
  co_await CopyPackagedData();
  onFinished();
}

}  // namespace fenmo
