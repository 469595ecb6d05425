#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace fenmo {

// One state of a fish, such as "Idle", "Hit" or "Die".
struct PropertyData {
  // Also the animator's state, or the baked clip.
  std::string name;
  // Whether the fish can be hit.
  bool collision = true;
  bool loop = false;
  float speed = 1;
  // In seconds, for the scripts to time their next step by.
  float length = 1;
  // Restarted when the state plays.
  Handle<SceneObject> effect;
  // Only a FishAnimator reads these two: the material of a sprite fish, and an object to hide.
  Handle<Material> mat;
  Handle<SceneObject> hideffect;

  void DeclareFields(Fields& field) {
    field("name", name);
    field("collision", collision);
    field("loop", loop);
    field("speed", speed);
    field("length", length);
    field("mat", mat);
    field("effect", effect);
    field("hideffect", hideffect);
  }
};

// The state table of a fish, on its root object.
class FishPropertyData final : public Component {
 public:
  std::vector<PropertyData> properties;

  void DeclareFields(Fields& field) override { field("properties", properties); }
};

}  // namespace fenmo
