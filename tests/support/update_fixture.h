#pragma once

#include "engine/toolkit/text.h"
#include "flows/game_manager.h"
#include "support/fixture.h"
#include "support/gestures.h"
#include "support/update_site.h"
#include "update/notice_panel.h"

namespace fenmo {

// An application in update mode and the site that it updates from. A test puts its sources, calls Ship,
// perhaps changes them, calls site.Publish, and then Boot or BeginHost.
class UpdateTest : public SandboxTest {
 protected:
  UpdateTest() { config = site.Config(); }

  UpdateSite site;

  void Ship() const { site.Ship(platform.StreamingAssetsPath()); }
  fs::path DataFolder() const { return platform.persistentDataPath / "StreamingAssets"; }

  // Runs the start-up until the scripts have started, a dialog is up or the application quits.
  void Boot() {
    BeginHost();
    Settle();
  }

  static void Settle() {
    EXPECT_TRUE(RunUntil([] { return GameManager::initialize || Dialog() || QuitStatus(); })) << Log();
  }

  static SceneObject* Dialog() { return SceneObject::Find("FX_NOTICE/AbnormalPanel"); }
  static SceneObject* Panel() { return SceneObject::Find("FX_NOTICE/LoadingPanel"); }

  // "title | content | the labels of the buttons that show"; empty without a dialog.
  static std::string DialogTexts() {
    if (!Dialog()) return "";
    std::string texts = PartOf<Text>(*Dialog(), "title").GetText();
    for (const char* path : {"bg_in/content", "cancel/Text", "confirm/Text", "confirm2/Text"}) {
      auto& text = PartOf<Text>(*Dialog(), path);
      if (text.Owner().ActiveInHierarchy()) texts += " | " + text.GetText();
    }
    return texts;
  }

  // Clicks "confirm", "cancel" or "confirm2".
  static void Press(std::string_view button) {
    ASSERT_TRUE(Dialog()) << Log();
    RunFrames();
    Click(ChildOf(*Dialog(), button));
  }
};

}  // namespace fenmo
