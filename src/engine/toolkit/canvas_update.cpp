#include "engine/toolkit/canvas_update.h"

#include "base/scope_exit.h"
#include "engine/text/glyph_atlas.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/layout.h"
#include "engine/toolkit/text.h"

namespace fenmo {

void UpdateCanvases() {
  static bool updating = false;
  if (std::exchange(updating, true)) return;
  ScopeExit done([] { updating = false; });

  // A copy, since a change of size runs hooks. It keeps its room, so that a quiet frame allocates nothing.
  static std::vector<Canvas*> canvases;
  canvases = Canvas::Running();
  for (Canvas* canvas : canvases) canvas->FitToView();
  RebuildDirtyLayouts();
  Graphic::RebuildDirtyMeshes();
  while (GlyphAtlas::Shared().MakeRoom()) {
    for (SceneObject* root : SceneObject::Roots()) Text::RedrawAllUnder(*root);
    Graphic::RebuildDirtyMeshes();
  }
}

}  // namespace fenmo
