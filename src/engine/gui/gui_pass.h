#pragma once

#include "engine/gui/gui.h"
#include "engine/gui/gui_fonts.h"
#include "engine/render/drawable.h"

// Runs the GUI library between the input and our renderer. Internal to the GUI.
namespace fenmo::GuiPass {

void Join(GuiComponent& component);
void Leave(GuiComponent& component);

void Run();
// Only while a pass runs.
GuiFonts& Fonts();
// Keeps the pointer from the scene under that area, until the next pass.
void Cover(const Rect& area);

// For a screen point, which counts from the bottom.
bool Covers(Vector2 point);

// Appends what the last pass made.
void Draw(DrawList& list);
void Close();

}  // namespace fenmo::GuiPass
