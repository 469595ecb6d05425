#pragma once

#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace fenmo {

// Puts the active renderers on and below its object into one render queue when it starts. Its three
// operations can be called by name from events and animations.
class SetRenderQueue final : public Component {
 public:
  int m_queue = 3000;
  float posValue = 0;

  void UpdateQueue();
  // Raises the sorting orders below it so that the lowest is at least 10.
  void AdjustOrderInLayer();
  // Each call puts the object 10 further out along the world's diagonal.
  void UpdateWorldPosition();

  void DeclareFields(Fields& field) override;
  bool Perform(std::string_view operation, const CallArgument&) override;
  void OnStart() override { UpdateQueue(); }
};

}  // namespace fenmo
