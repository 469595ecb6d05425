/*
 * Turns the tree under a canvas into a flat list of graphics, each with the index of the scope
 * that holds its alpha, raycast blocking and clip. Draw and HitAt both start with Refresh, which
 * gathers anew when the tree version has moved and settles the scopes every time. Draw then walks
 * the entries forwards and HitAt backwards, so what is drawn last is hit first.
 */
#include "engine/toolkit/graphic_list.h"

#include <glm/matrix.hpp>

#include "engine/toolkit/canvas.h"
#include "engine/toolkit/canvas_group.h"
#include "engine/toolkit/graphic.h"
#include "engine/toolkit/rect_mask.h"
#include "engine/toolkit/rects.h"

namespace fenmo {
namespace {

template <class T>
T* Running(const Transform& node) {
  T* component = node.Owner().GetComponent<T>();
  return component && component->IsActiveAndEnabled() ? component : nullptr;
}

}  // namespace

void GraphicList::Draw(DrawList& list) {
  Refresh();
  for (const auto& [graphic, index] : entries_) {
    const Scope& scope = scopes_[index];
    const Transform& transform = graphic->GetTransform();
    Color32 tint = graphic->tint_ * ToColor32({1, 1, 1, scope.alpha});
    if (tint.a == 0 || graphic->mesh_.indices.empty()) continue;
    if (scope.clip && !HasArea(Intersection(*scope.clip, OnRootCanvas(transform, graphic->meshBounds_))))
      continue;
    // The drawable points into the graphic and its transforms, so these must outlive the use of
    // the list.
    list.push_back({.geometry = &graphic->mesh_,
                    .toWorld = &transform.LocalToWorld(),
                    .tint = tint,
                    .material = Shown(graphic->material_),
                    .texture = graphic->MainTexture(),
                    .canvas = &root_->LocalToWorld(),
                    .clip = scope.clip});
  }
}

Graphic* GraphicList::HitAt(Vector2 screenPoint) {
  Refresh();
  const Camera* camera = canvas_.WorldCamera();
  std::optional<Vector2> onRoot = ScreenPointToLocalPointInRectangle(*root_, screenPoint, camera);
  if (!onRoot) return nullptr;
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    const Scope& scope = scopes_[entry->scope];
    if (!entry->graphic->raycastTarget || !scope.blocksRaycasts) continue;
    if (scope.clip && !scope.clip->Contains(*onRoot)) continue;
    const Transform& transform = entry->graphic->GetTransform();
    // A graphic that is scaled to nothing has every point at its pivot.
    Vector3 scale = transform.WorldScale();
    if (scale.x == 0 || scale.y == 0) continue;
    std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(transform, screenPoint, camera);
    // The rectangle counts here, not the mesh or the tint, so a graphic faded to nothing can still
    // be hit.
    if (local && transform.LocalRect().Contains(*local)) return entry->graphic;
  }
  return nullptr;
}

void GraphicList::Refresh() {
  root_ = &canvas_.RootCanvas().GetTransform();
  if (std::exchange(gatheredAt_, root_->TreeVersion()) != root_->TreeVersion()) Gather();
  worldToRoot_ = glm::inverse(root_->LocalToWorld());
  // Scope 0 keeps its defaults: alpha 1, raycasts blocked, no clip. Enter appends, so an outer
  // scope has the lower index and is settled before those that read it.
  for (size_t i = 1; i < scopes_.size(); ++i) Settle(scopes_[i]);
}

void GraphicList::Gather() {
  scopes_.assign(1, {});
  entries_.clear();
  std::vector<const CanvasGroup*> groupsAbove;
  for (const Transform* node = &canvas_.GetTransform(); node != root_;) {
    // Climbs from the parent up to and including the root. Putting each group in front leaves the
    // outermost first, the order in which Enter must nest them.
    node = node->Parent();
    if (node->Owner().GetComponent<Canvas>() && !Running<Canvas>(*node)) return;
    groupsAbove.insert(groupsAbove.begin(), Running<CanvasGroup>(*node));
  }
  size_t scope = 0;
  for (const CanvasGroup* group : groupsAbove) scope = Enter({.outer = scope, .group = group});
  GatherTree(canvas_.GetTransform(), scope);
}

void GraphicList::GatherTree(const Transform& node, size_t scope) {
  if (!node.Owner().ActiveInHierarchy()) return;
  const auto* nested = node.Owner().GetComponent<Canvas>();
  // A nested canvas that overrides sorting is left out with all below it; an enabled one that does
  // not is walked as part of this list.
  if (nested && nested != &canvas_ && (!nested->Enabled() || nested->OverrideSorting())) return;

  scope = Enter({.outer = scope, .group = Running<CanvasGroup>(node)});
  for (const auto& component : node.Owner().Components()) {
    auto* graphic = component->IsActiveAndEnabled() ? dynamic_cast<Graphic*>(component.get()) : nullptr;
    if (graphic) entries_.push_back({graphic, scope});
  }
  if (node.Children().empty()) return;
  // Entered after the node's own graphics, so a mask clips the children and not the graphic beside
  // it, whereas a group covers both.
  scope = Enter({.outer = scope, .mask = Running<RectMask>(node)});
  for (const Transform* child : node.Children()) GatherTree(*child, scope);
}

size_t GraphicList::Enter(Scope scope) {
  if (!scope.group && !scope.mask) return scope.outer;
  scopes_.push_back(scope);
  return scopes_.size() - 1;
}

void GraphicList::Settle(Scope& scope) const {
  const Scope& outer = scopes_[scope.outer];
  // Ignoring the parent groups goes back to scope 0 for alpha and raycasts, but the clip still
  // comes from the outer scope. A group at 0.5 inside one at 0.5 settles at 0.25, or at 0.5 if it
  // ignores its parents.
  const Scope& inherited = scope.group && scope.group->IgnoreParentGroups() ? scopes_.front() : outer;
  scope.alpha = inherited.alpha * (scope.group ? Clamp01(scope.group->Alpha()) : 1);
  scope.blocksRaycasts = inherited.blocksRaycasts && (!scope.group || scope.group->BlocksRaycasts());
  scope.clip = outer.clip;
  if (!scope.mask) return;
  const Transform& mask = scope.mask->GetTransform();
  Rect area = OnRootCanvas(mask, mask.LocalRect());
  scope.clip = outer.clip ? Intersection(*outer.clip, area) : area;
}

Rect GraphicList::OnRootCanvas(const Transform& transform, const Rect& local) const {
  Vector2 min = local.Min(), max = local.Max();
  // All four corners are needed, since two do not bound a rotated rectangle.
  Vector2 corners[] = {min, {min.x, max.y}, max, {max.x, min.y}};
  return BoundsOf(corners, [&](Vector2 corner) {
    return worldToRoot_ * (transform.LocalToWorld() * Vector4(corner, 0, 1));
  });
}

}  // namespace fenmo
