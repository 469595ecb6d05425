#pragma once

#include <string>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/tween_path.h"

// What the scenes of a path editor carry. The running game reads none of it.
namespace fenmo {

struct PathNodeParam final : Object {
  float timeScale = 1;
  std::string eventTrigger;

  void DeclareFields(Fields& field) {
    field("timeScale", timeScale);
    field("eventTrigger", eventTrigger);
  }
};

class PathTag final : public Component {
 public:
  std::vector<std::shared_ptr<PathNodeParam>> nodeParam;
  bool is3D = false;
  std::string remarks;
  std::string pathName;
  int layer = 1;

  void DeclareFields(Fields& field) override {
    field("nodeParam", nodeParam);
    field("is3D", is3D);
    field("remarks", remarks);
    field("pathName", pathName);
    field("layer", layer);
  }
};

class PathConvert final : public Component {
 public:
  // Has every tween path at or below its object play once.
  void Convert() {
    for (TweenPath* path : Owner().GetComponentsInChildren<TweenPath>()) path->loops = 1;
  }
};

}  // namespace fenmo
