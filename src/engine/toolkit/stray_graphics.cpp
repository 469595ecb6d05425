#include "engine/toolkit/stray_graphics.h"

#include <set>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/graphic.h"

namespace fenmo {
namespace {

std::vector<Handle<Graphic>> enabledSinceLastCall;
// By what the warning names, so that objects made again and again under one name, as a label remade every
// frame, are warned of once.
std::set<std::string> warnedNames;

// Whether a canvas, enabled or not, is on the node or above it. The nodes looked at are kept for the rest of
// the call, since the graphics enabled together tend to be siblings, and the parent is asked first.
bool IsUnderCanvas(const Transform& node, std::unordered_map<const Transform*, bool>& known) {
  if (auto found = known.find(&node); found != known.end()) return found->second;
  bool under = (node.Parent() && IsUnderCanvas(*node.Parent(), known)) || node.Owner().GetComponent<Canvas>();
  known.emplace(&node, under);
  return under;
}

}  // namespace

void WatchEnabledGraphics() {
  Graphic::Enabling().Add([](Graphic& graphic) { enabledSinceLastCall.emplace_back(graphic); });
}

void WarnOfStrayGraphics() {
  std::unordered_map<const Transform*, bool> known;
  // As they are now, whatever happened to them since they were enabled.
  for (const Handle<Graphic>& graphic : std::exchange(enabledSinceLastCall, {})) {
    if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->DrawsAnything()) continue;
    if (IsUnderCanvas(graphic->GetTransform(), known)) continue;
    const std::string& name = graphic->Owner().Name();
    const std::string& top = graphic->GetTransform().Root().Owner().Name();
    if (!warnedNames.insert(fmt::format("{}\n{}", name, top)).second) continue;
    // The example makes the topmost object under a canvas, which takes the whole tree there.
    LogWarning(
        "the {} on \"{}\" is outside every canvas, so it is not drawn: put it under a canvas, as in "
        "local canvas = Engine.SceneObject.New(\"Canvas\"):AddComponent(\"Canvas\"); "
        "Engine.SceneObject.New(\"{}\", canvas.transform)",
        ShortTypeName(typeid(*graphic.Get())), name, top);
  }
}

}  // namespace fenmo
