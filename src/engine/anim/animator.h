#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/scene/component.h"

namespace fenmo {

class ClipBinding;

// Plays one of its named states at a time, on scaled time. It begins in the first, and returns to that
// when its object is deactivated; disabling only the animator holds the pose. Main thread only.
class Animator final : public Component {
 public:
  // Starts the state from its beginning, unless it loops and is playing already. An unknown name is
  // logged, changes nothing and gives false.
  bool Play(std::string_view state);
  bool HasState(std::string_view state) const;

  // Empty when there are no states.
  std::string_view CurrentState() const;
  AnimationClip* CurrentClip() const;
  // Passes through the current clip so far. It goes on beyond 1 whether or not the clip loops.
  double NormalizedTime() const { return time_ / Length(); }

  float Speed() const { return speed_; }
  // Clips do not play backwards: anything below 0 is 0.
  void SetSpeed(float speed);

  void DeclareFields(Fields& field) override;
  void OnCreate() override;
  void OnDisable() override;
  // Late, so that a state which a hook or a contact has just chosen is the one that is drawn.
  void OnLateFrame() override;

 private:
  struct State {
    std::string name;
    Handle<AnimationClip> clip;
    // The state that follows one pass of this one, if any.
    std::string next;
    std::shared_ptr<ClipBinding> binding;

    void DeclareFields(Fields& field);
  };

  double Length() const;
  void Enter(size_t state);
  void Show();
  void SendEvents(double after);

  std::vector<State> states_;
  float speed_ = 1;

  size_t current_ = 0;
  double time_ = 0;
  int64_t enteredFrame_ = 0;
  // Whether the state has been shown since it was entered.
  bool underWay_ = false;
};

}  // namespace fenmo
