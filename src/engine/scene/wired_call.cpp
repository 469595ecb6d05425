#include "engine/scene/wired_call.h"

#include "engine/core/log.h"

namespace fenmo {

void WiredCall::DeclareFields(Fields& field) {
  field("target", target);
  field("call", call);
  field("text", argument.text);
  field("object", argument.object);
}

// By value, since a call may change the list that it came from.
void Invoke(std::vector<WiredCall> calls) {  // NOLINT(performance-unnecessary-value-param)
  for (const WiredCall& wired : calls) {
    SceneObject* target = wired.target.Get();
    if (target && !target->Send(wired.call, wired.argument)) {
      LogError("no component of \"{}\" knows the call \"{}\"", target->Name(), wired.call);
    }
  }
}

}  // namespace fenmo
