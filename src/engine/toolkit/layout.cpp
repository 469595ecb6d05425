/*
 * Queues the topmost rectangle of each changed layout and lays out its tree later, so that many
 * changes cost one rebuild. MarkLayoutDirty climbs to that root, and RebuildDirtyLayouts drains
 * the queue through Apply, which works from parent to child. The queue and the root being rebuilt
 * are shared without a lock.
 */
#include "engine/toolkit/layout.h"

#include <algorithm>

#include "base/scope_exit.h"
#include "engine/toolkit/layout_group.h"
#include "engine/toolkit/text.h"

namespace fenmo {
namespace {

// Layouts whose hooks keep dirtying each other go on in the next frame.
constexpr int maxPasses = 16;

std::vector<Handle<RectTransform>> dirtyRoots;
const RectTransform* rebuilding = nullptr;
int64_t rebuildCount = 0;

bool Controls(const RectTransform& rect) {
  return ActiveOn<LayoutGroup>(rect) || ActiveOn<ContentSizeFitter>(rect);
}

// The fitter goes first because the group arranges within the size that it sets. Children follow
// because their own groups need the lengths given here.
void Apply(RectTransform& rect, int axis) {
  if (auto* fitter = ActiveOn<ContentSizeFitter>(rect)) fitter->Fit(axis);
  auto* group = ActiveOn<LayoutGroup>(rect);
  if (!group) return;
  group->Arrange(axis);
  for (RectTransform* child : std::vector(rect.Children())) Apply(*child, axis);
}

}  // namespace

float PreferredLengthOf(const RectTransform& rect, int axis) {
  if (auto* group = ActiveOn<LayoutGroup>(rect)) return group->PreferredLength(axis);
  if (auto* graphic = ActiveOn<Graphic>(rect)) {
    float length = axis == 0 ? graphic->PreferredWidth() : graphic->PreferredHeight();
    // An empty text wants no room, whereas a plain colour has no wish.
    if (length > 0 || dynamic_cast<Text*>(graphic)) return length;
  }
  return rect.LocalRect().Size()[axis];
}

void MarkLayoutDirty(RectTransform& rect) {
  RectTransform* root = &rect;
  while (root->Parent() && ActiveOn<LayoutGroup>(*root->Parent())) root = root->Parent();
  // Resizing within the tree being rebuilt marks it again, which must not queue the same root once
  // more.
  if (root == rebuilding || !Controls(*root)) return;
  if (std::find(dirtyRoots.rbegin(), dirtyRoots.rend(), root) == dirtyRoots.rend())
    dirtyRoots.emplace_back(root);
}

void RebuildDirtyLayouts() {
  if (rebuilding) return;
  ScopeExit done([] { rebuilding = nullptr; });
  for (int pass = 0; pass < maxPasses && !dirtyRoots.empty(); ++pass) {
    // Taking the list leaves an empty one for roots marked meanwhile, which wait for the next
    // pass.
    for (const Handle<RectTransform>& root : std::exchange(dirtyRoots, {})) {
      if (!root) continue;
      RectTransform& rect = *root;
      rebuilding = &rect;
      for (int axis : {0, 1}) Apply(rect, axis);
      ++rebuildCount;
    }
  }
}

void RebuildLayoutNow(RectTransform& rect) {
  MarkLayoutDirty(rect);
  RebuildDirtyLayouts();
}

int64_t LayoutRebuildCount() { return rebuildCount; }

}  // namespace fenmo
