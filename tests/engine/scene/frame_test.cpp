#include "engine/scene/frame.h"

#include <regex>

#include "base/files.h"
#include "engine/core/threads.h"
#include "support/fixture.h"
#include "support/program.h"

namespace fenmo {
namespace {

std::string events;

struct Witness : Component {
  void OnFixedStep() override { events += "fixed "; }
  void OnFrame() override { events += "frame "; }
  void OnLateFrame() override { events += "late "; }
};

Routine NoteRoutines() {
  co_await NextFrame();
  events += "routine ";
  co_await EndOfFrame();
  events += "end ";
}

using FrameTest = EngineTest;

// The architecture document lists the frame for readers; the list in code is what runs.
TEST(FrameSlots, AreTheListThatTheArchitectureGives) {
  std::string text = ReadFile(SourcePath("docs/architecture.md"));
  size_t section = text.find("\n## A frame\n");
  ASSERT_NE(section, std::string::npos);
  std::string frame = text.substr(section, text.find("\n## ", section + 1) - section);

  std::vector<std::string> documented;
  const std::regex item(R"(\n\d+\. `(\w+)`)");
  for (std::sregex_iterator found(frame.begin(), frame.end(), item), end; found != end; ++found)
    documented.push_back((*found)[1]);
  // The names, in the order of the slots' values, which is the order in which they run.
  std::vector<std::string> slots;
  for (const EnumNames::Entry& entry : NamesOf(FrameSlot()).Entries()) {
    EXPECT_EQ(entry.value, static_cast<int>(slots.size())) << entry.name;
    slots.emplace_back(entry.name);
  }
  EXPECT_EQ(documented, slots);
}

TEST_F(FrameTest, ASecondFillerIsRefusedByName) {
  // One slot that a folder fills, and one that the scene does.
  EXPECT_THAT(ErrorOf([] { FillFrameSlot(FrameSlot::Tweens, [] {}); }), HasSubstr("Tweens"));
  EXPECT_THAT(ErrorOf([] { FillFrameSlot(FrameSlot::FrameHooks, [] {}); }), HasSubstr("FrameHooks"));
}

TEST_F(FrameTest, HooksJobsAndRoutinesTakeTheirSlotsInOrder) {
  Witness& witness = SceneObject::Create("witness").AddComponent<Witness>();
  RunFrames();
  witness.Repeat([] { events += "repeat "; }, 0, 0);
  witness.StartRoutine(NoteRoutines());
  PostToMainThread([] { events += "job "; });
  events.clear();
  RunFrames();
  EXPECT_EQ(events, "fixed job frame repeat routine late end ");
}

}  // namespace
}  // namespace fenmo
