#pragma once

#include "engine/toolkit/graphic.h"

namespace fenmo {

// A graphic that the pointer can hit, but that draws nothing.
class HitArea final : public Graphic {
 public:
  void OnPopulateMesh(MeshBuilder&) override {}
  bool DrawsAnything() const override { return false; }
};

}  // namespace fenmo
