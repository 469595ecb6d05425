/*
 * Collects graphics whose mesh went stale and rebuilds them together. SetVerticesDirty queues an
 * active graphic once, RebuildDirtyMeshes empties the queue, and RebuildMesh lets OnPopulateMesh
 * fill the mesh before the modifiers on the same object alter it. SetAllDirty also raises
 * PreferredSizeChanged, through which the layout learns of a change.
 */
#include "engine/toolkit/graphic.h"

#include "engine/toolkit/canvas.h"
#include "engine/toolkit/mesh_modifier.h"
#include "engine/toolkit/rects.h"

namespace fenmo {
namespace {

std::vector<Handle<Graphic>> dirtyGraphics;
int64_t rebuildCount = 0;

}  // namespace

Signal<Graphic&>& Graphic::PreferredSizeChanged() {
  static Signal<Graphic&> signal;
  return signal;
}

void Graphic::RebuildDirtyMeshes() {
  for (const Handle<Graphic>& graphic : std::exchange(dirtyGraphics, {})) {
    if (!graphic) continue;
    // Cleared before the rebuild, so that a graphic marked while it rebuilds is queued again, and
    // cleared for an inactive one too, so that enabling can queue it.
    graphic->dirty_ = false;
    if (graphic->IsActiveAndEnabled()) Guarded([&] { graphic->RebuildMesh(); });
  }
}

Signal<Graphic&>& Graphic::Enabling() {
  static Signal<Graphic&> signal;
  return signal;
}

int64_t Graphic::RebuildCount() { return rebuildCount; }

void Graphic::RebuildMesh() {
  ++rebuildCount;
  mesh_.Clear();
  OnPopulateMesh(mesh_);
  for (MeshModifier* modifier : Owner().GetComponents<MeshModifier>()) {
    if (modifier->IsActiveAndEnabled()) modifier->ModifyMesh(mesh_);
  }
  // Taken after the modifiers, since GraphicList drops a graphic when these bounds lie outside its
  // clip.
  meshBounds_ = BoundsOf(mesh_.vertices, [](const Vertex& vertex) { return vertex.position; });
}

void Graphic::OnPopulateMesh(MeshBuilder& mesh) {
  mesh.AddQuad(GetTransform().LocalRect(), {0, 0, 1, 1}, ToColor32(color_));
}

void Graphic::OnEnable() {
  SetAllDirty();
  Enabling()(*this);
}

void Graphic::SetVerticesDirty() {
  if (IsActiveAndEnabled() && !std::exchange(dirty_, true)) dirtyGraphics.emplace_back(this);
}

void Graphic::SetAllDirty() {
  SetVerticesDirty();
  if (IsActiveAndEnabled()) PreferredSizeChanged()(*this);
}

Canvas* Graphic::GetCanvas() const { return Owner().GetComponentInParent<Canvas>(); }

// The width goes first, since a text's height depends on it.
void Graphic::SetNativeSize() {
  Transform& rect = GetTransform();
  rect.SetSize({PreferredWidth(), rect.LocalRect().height});
  rect.SetSize({rect.LocalRect().width, PreferredHeight()});
}

void Graphic::DeclareFields(Fields& field) {
  field("color", color_);
  field("material", material_);
  field("raycastTarget", raycastTarget);
}

}  // namespace fenmo
