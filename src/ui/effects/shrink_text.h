#pragma once

#include "engine/toolkit/text.h"

namespace fenmo {

// A text whose best fit tries the sizes from the largest down, until every character is visible.
class ShrinkText final : public Text {
 public:
  // Of the last rebuild.
  int VisibleLines = 0;

  void OnPopulateMesh(MeshBuilder& mesh) override;
};

}  // namespace fenmo
