#pragma once

#include "engine/scene/scene_object.h"
#include "ui/action.h"

namespace fenmo {

// One reel of a slot machine. Its children, named "0", "1" and so on and laid out downward, are mirrored
// upward when it starts; spinning, they fall and return to the top until the chosen one lands on the origin.
// A reel with other children, or asked for one that it lacks, logs an error and stands still.
class LoopList final : public Component {
 public:
  // Units a frame.
  float speed = 1;
  // Seconds of game time before the landing is armed.
  float time = 3.5f;
  // How many steps above the origin the arming puts the chosen child.
  int changde_value = 4;

  // Without a delay it spins until RunCheck.
  void Run(int target, Action<> onLanded, float delay_time);
  // Arms the landing.
  void RunCheck();
  // Stops where it is.
  void ResetStataus();
  void ResetPosition();

  void DeclareFields(Fields& field) override;
  void OnStart() override { Ready(); }
  void OnFrame() override;

 private:
  // Reads the children the first time. False, and at rest, when they will not do.
  bool Ready();
  bool ReadChildren();
  Routine ArmLater();
  void WrapLowest();
  void CheckLanding();

  static constexpr float check_y = 0;

  // The children by index, which is also the order in which they wrap, and their home positions.
  std::vector<Handle<Transform>> list;
  std::vector<Vector3> list_vec3;
  int count = 0;
  float distance = 0;
  // The next to wrap, and the last that did.
  int indexResetPos = 0;
  Handle<Transform> last;

  int index = 0;
  Action<> callback;
  bool brun = false;
  bool bcheck = false;
  // The chosen child has been above the origin since the arming.
  bool bcheck_value = false;
};

}  // namespace fenmo
