#pragma once

#include "engine/toolkit/mesh_modifier.h"

namespace fenmo {

// Moves each character of a text right by its place in the line times the spacing. Lines end at line feeds,
// not where the text wraps.
class TextSpacing final : public MeshModifier {
 public:
  float _textSpacing = 1;

  void DeclareFields(Fields& field) override { field("_textSpacing", _textSpacing); }
  void ModifyMesh(MeshBuilder& mesh) override;
};

}  // namespace fenmo
