/*
 * Hooks the GUI pass into the overlay slot, the top drawing layer, the pointer's cover test and
 * the shutdown.
 */
#include "engine/gui/install.h"

#include "engine/gui/gui_pass.h"
#include "engine/input/pointer.h"
#include "engine/render/drawing.h"
#include "engine/scene/frame.h"

namespace fenmo {

void InstallGui() {
  FillFrameSlot(FrameSlot::Overlays, GuiPass::Run);
  TopLayer().Add(GuiPass::Draw);
  SetPointerCover(GuiPass::Covers);
  AddShutdownStep(GuiPass::Close);
}

}  // namespace fenmo
