#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace fenmo {

// A call that a template wires to an event, as in
//   "onClick": [{"target": "..", "call": "OnClickEvent", "object": "."}]
// The target's components are asked to perform it.
struct WiredCall {
  Handle<SceneObject> target;
  std::string call;
  CallArgument argument;

  void DeclareFields(Fields& field);
};

// Skips a destroyed target, and logs an error for one that does not know its call.
void Invoke(std::vector<WiredCall> calls);

}  // namespace fenmo
