/*
 * Drives the native loading panel and the Lua message dialog through a booted engine and checks
 * what appears on screen. Each test calls Start, then acts through LoadingStage, the Abonormal Lua
 * table or simulated presses, and reads the result back from the live objects. Files a test
 * replaces must be in place before Start.
 */
#include "engine/toolkit/image.h"
#include "engine/toolkit/slider.h"
#include "host/resource_manager.h"
#include "support/pixels.h"
#include "support/update_fixture.h"
#include "update/download_progress.h"
#include "update/loading_stage.h"

namespace fenmo {
namespace {

class Notices : public UpdateTest {
 protected:
  void Start() {
    config["UpdateCheck"] = "false";
    Ship();
    Boot();
  }

  // Joins the names of all active views, so two views shown at once give "checkupdate" and fail a
  // comparison with one name. The panel must exist.
  static std::string Views() {
    std::string shown;
    for (const char* view : {"check", "update", "decompress", "install"}) {
      if (ChildOf(*Panel(), view).ActiveSelf()) shown += view;
    }
    return shown;
  }
};

TEST_F(Notices, ThePanelShowsOneViewAtATimeAndOutlivesItsBundles) {
  Start();
  LoadingStage::UpdateProgress(0.5f, "too early");
  EXPECT_FALSE(Panel());
  LoadingStage::DisplayLoading();
  EXPECT_EQ(Views(), "check");
  EXPECT_EQ(PartOf<Text>(*Panel(), "version").GetText(), "1.2.11.260625_TEST");

  LoadingStage::UpdateDecompress();
  EXPECT_EQ(Views(), "decompress");
  // The ratio is 2694840 / 10485760 = 0.257: the bar gets the fraction, the percentage is cut down
  // to 25 rather than rounded to 26, and 2.57M is rounded to 2.6M.
  ShowDownloadProgress(2'694'840, 10 << 20);
  EXPECT_EQ(Views(), "update");
  EXPECT_EQ(PartOf<Text>(*Panel(), "update/progress").GetText(), "25%");
  EXPECT_EQ(PartOf<Text>(*Panel(), "update/size").GetText(), "2.6M/10.0M");
  EXPECT_NEAR(PartOf<Slider>(*Panel(), "update/Slider").Value(), 0.257, 1e-4);
  EXPECT_NEAR(PartOf<Image>(*Panel(), "update/Slider/progress_image").FillAmount(), 0.257, 1e-4);
  LoadingStage::UpdateInstall();
  EXPECT_EQ(Views(), "install");

  LoadingStage::DetachFromBundles();
  // The panel must still draw after its resources are cleared. Green well above red tells its
  // picture from a white or grey blank.
  RequireManager<ResourceManager>().ForceClear();
  RunFrames();
  Color32 water = CaptureScreen().At(200, 600);
  EXPECT_GT(water.g, water.r + 20);

  LoadingStage::CloseProgress();
  EXPECT_FALSE(Panel());
}

TEST_F(Notices, TheDialogKeepsItsWordingUntilAButtonClosesIt) {
  Start();
  Lua(R"(
    heard = ""
    function say(word) return function() heard = heard .. word end end
    Abonormal.SetTitle("Shop")
    Abonormal.SetButtonName("No", "Yes")
    Abonormal.Show("first", say("stale "), say("stale "), false)
    Abonormal.Show("Buy?", say("yes "), say("no "), true))");
  // With two buttons, confirm runs its callback but leaves the dialog up; cancel closes it. The
  // replaced "first" dialog never says "stale".
  Press("confirm");
  EXPECT_EQ(DialogTexts(), "Shop | Buy? | No | Yes");
  Press("cancel");
  EXPECT_EQ(DialogTexts(), "");

  // The callback opens a second dialog while the first is being answered, and closing the first
  // must not take the second with it. The title and button are back to their defaults.
  Lua("Abonormal.Show('one', function() Abonormal.Show('two', say('done')) end, nil, false)");
  EXPECT_EQ(DialogTexts(), "提示 | one | 确定");
  Press("confirm2");
  EXPECT_EQ(DialogTexts(), "提示 | two | 确定");
  Press("confirm2");
  EXPECT_EQ(Lua("return heard"), "yes no done");
}

TEST_F(Notices, AnIncompleteTemplateIsNamedAndNotShown) {
  site.Put("assets/Prefabs/Loading/LoadingPanel.template.json", "{}");
  site.Put("assets/Prefabs/Update/AbnormalPanel.template.json", "{}");
  Start();
  LoadingStage::DisplayLoading();
  Lua("Abonormal.Show('text')");
  EXPECT_FALSE(Panel() || Dialog());
  EXPECT_EQ(TakeErrors(),
            "the template \"LoadingPanel\" needs an object \"update\"\n"
            "the template \"AbnormalPanel\" needs an object \"title\"\n");
}

}  // namespace
}  // namespace fenmo
