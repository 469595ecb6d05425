/*
 * Pairs a mesh's parts with the renderer's materials, giving as many draw items as there are of
 * whichever is more.
 */
#include "engine/render/mesh_renderer.h"

namespace fenmo {

void MeshRenderer::DeclareFields(Fields& field) {
  Renderer::DeclareFields(field);
  field("mesh", mesh);
}

void MeshRenderer::Draw(const Camera*, DrawList& list) {
  Mesh* shown = Shown(mesh);
  if (!shown) return;

  size_t first = list.size();
  size_t parts = shown->Parts().size();
  DrawWithEachMaterial({.toWorld = &GetTransform().LocalToWorld(), .mesh = shown}, list);
  while (list.size() < first + parts) list.push_back(list.back());
  // Three parts with two materials take materials 0, 1, 1; one part with three materials is drawn
  // as part 0 three times. Items before `first` belong to other renderers and are left alone.
  for (size_t i = first; i < list.size(); ++i) list[i].meshPart = std::min(i - first, parts - 1);
}

}  // namespace fenmo
