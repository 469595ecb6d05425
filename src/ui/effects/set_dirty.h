#pragma once

#include "engine/toolkit/graphic.h"

namespace fenmo {

// Has a graphic rebuild its mesh, and so rerun its effects, in every frame.
class SetDirty final : public Component {
 public:
  Handle<Graphic> m_graphic;

  // For tools: takes the graphic on its own object.
  void Reset() { m_graphic = Owner().GetComponent<Graphic>(); }

  void DeclareFields(Fields& field) override { field("m_graphic", m_graphic); }
  bool Perform(std::string_view operation, const CallArgument&) override {
    if (operation == "Reset") Reset();
    return operation == "Reset";
  }
  void OnFrame() override {
    if (m_graphic) m_graphic->SetVerticesDirty();
  }
};

}  // namespace fenmo
