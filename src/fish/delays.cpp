/*
 * Runs timed actions on scene objects: a repeating timer that replays an effect, and a coroutine
 * that destroys its owner.
 */
#include "fish/delays.h"

#include "engine/scene/fields.h"
#include "fish/effect_objects.h"

namespace fenmo {

void DelayPlay::DeclareFields(Fields& field) {
  field("effect", effect);
  field("delay", delay);
  field("interval", interval);
  field("count", count);
  field("index", index);
}

void DelayPlay::OnCreate() { Hide({effect}); }

void DelayPlay::OnStart() {
  Repeat([this] { PlayNext(); }, delay, interval);
}

void DelayPlay::PlayNext() {
  // With count 2, two calls play and the third hides the object, so the last play keeps a full
  // interval.
  if (index >= count) return Owner().SetActive(false);
  Restart(effect);
  ++index;
}

void DelayDestroy::DeclareFields(Fields& field) { field("delay", delay); }

Routine DelayDestroy::WaitAndDestroy() {
  co_await WaitSeconds(delay);
  Destroy(Owner());
}

}  // namespace fenmo
