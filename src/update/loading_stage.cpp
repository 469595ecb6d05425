/*
 * Shows how far an update has come on one panel, which is copied from a template at the first
 * DisplayLoading and kept in file-wide handles. FindParts fills the other handles from it, and
 * from then on the calls switch between its views and write the numbers into the update view. The
 * panel handle decides everything: while it is null, the calls other than DisplayLoading return
 * without effect, so an update runs on with no panel. CloseProgress empties it, and the next
 * DisplayLoading makes a new copy.
 */
#include "update/loading_stage.h"

#include "base/error.h"
#include "base/numbers.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/slider.h"
#include "engine/toolkit/text.h"
#include "host/app_const.h"
#include "host/bundle_files.h"
#include "host/resource_manager.h"
#include "update/notice_panel.h"

namespace fenmo::LoadingStage {
namespace {

constexpr const char* templateFolder = "Prefabs/Loading";
constexpr const char* templateName = "LoadingPanel";

Handle<SceneObject> panel, update, check, decompress, install;
Handle<Text> version, progress, size;
Handle<Slider> slider;
Handle<Image> progress_image;

// Takes null, as Find may give it, so that a missing object and a missing Image both end as null.
Image* ImageOn(const Transform* object) { return object ? object->Owner().GetComponent<Image>() : nullptr; }

// The parts taken by ChildOf and PartOf are required, and the first one missing raises an Error
// that ends the search. The fill picture is optional: its handle stays null and UpdateProgress
// skips it.
void FindParts() {
  update = ChildOf(*panel, "update");
  check = ChildOf(*panel, "check");
  decompress = ChildOf(*panel, "decompress");
  install = ChildOf(*panel, "install");
  version = PartOf<Text>(*panel, "version");
  slider = PartOf<Slider>(*panel, "update/Slider");
  progress = PartOf<Text>(*panel, "update/progress");
  size = PartOf<Text>(*panel, "update/size");
  progress_image = ImageOn(panel->GetTransform().Find("update/Slider/progress_image"));
}

// The first scene's splash picture stays up behind the progress.
void AdoptSplash() {
  Image* background = ImageOn(panel->GetTransform().Find("BG"));
  SceneObject* splash = SceneObject::Find("Canvas/Image");
  Image* picture = splash ? splash->GetComponent<Image>() : nullptr;
  if (background && picture) background->SetSprite(picture->GetSprite());
}

void CreatePanel() {
  panel = CreateNoticePanel(templateFolder, templateName);
  if (!panel) return;
  try {
    FindParts();
    AdoptSplash();
    version->SetText(AppConst::AppVersion());
  } catch (const Error& error) {
    // An update that nobody sees can still bring the mended template.
    LogError(error.what());
    // The panel may be half bound at this point, so it is taken down whole. That empties the
    // handle, and the calls that follow do nothing.
    CloseProgress();
  }
}

void Switch(const Handle<SceneObject>& shown, std::initializer_list<Handle<SceneObject>> hidden) {
  if (!panel) return;
  for (const Handle<SceneObject>& view : hidden) {
    if (view) view->SetActive(false);
  }
  if (shown) shown->SetActive(true);
}

}  // namespace

void DisplayLoading() {
  if (!panel) CreatePanel();
  Switch(check, {update, decompress});
}

void UpdateProgress(float precent, const std::string& description) {
  if (!panel) return;
  // After a retry, the decompress view of the failed attempt would show through.
  Switch(update, {check, decompress});
  if (slider) slider->SetValue(precent);
  // A value of 0.5 is written as "50%".
  if (progress) progress->SetText(fmt::format("{}%", Saturate<int>(precent * 100)));
  if (size) size->SetText(description);
  if (progress_image) progress_image->SetFillAmount(precent);
}

void UpdateDecompress() { Switch(decompress, {check, update, install}); }
void UpdateInstall() { Switch(install, {check, update, decompress}); }
void CloseProgress() { CloseNoticePanel(panel); }

// The name is formed from the same folder and template name that CreatePanel loads by, so the two
// must change together.
void DetachFromBundles() {
  if (!panel) return;
  std::string bundle = BundleNameOf(fmt::format("{}/{}", templateFolder, templateName));
  RequireManager<ResourceManager>().UnLoadWithDependencies(bundle);
}

}  // namespace fenmo::LoadingStage
