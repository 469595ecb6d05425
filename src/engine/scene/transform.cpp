/*
 * Links transforms into a tree, keeps their local placement and derives the world matrix from it.
 * Local setters store a value and mark the world matrices from there down as stale; world setters
 * convert to the parent's space and then use the local ones. SetParent checks the move, relinks,
 * restores the placement and lays out the rectangle before it refreshes activity and tells the
 * components. Relink keeps the parent, the child list, the list of roots and the tree versions in
 * step, and runs no hooks itself.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <climits>

#include "base/error.h"
#include "base/strings.h"
#include "engine/scene/scene_object.h"

namespace fenmo {
namespace {

// Trees are walked recursively, and a script must not be able to overflow the stack with one.
constexpr int maxDepth = 256;

Vector3 DivideOrZero(Vector3 value, Vector3 by) {
  // An axis scaled to 0 has no inverse; it gives 0 instead of an infinity or NaN that would spread
  // through the placement.
  for (int axis = 0; axis < 3; ++axis) value[axis] = by[axis] == 0 ? 0 : value[axis] / by[axis];
  return value;
}

}  // namespace

void Transform::SetParent(Transform* parent, Keep keep) {
  if (parent == parent_) return;
  CheckMove(parent);
  Owner().NotifyTree(&Component::OnBeforeParentChanged);
  CheckMove(parent);  // Those hooks may have changed anything.

  // Read before relinking, while the world placement still follows from the former parent.
  Vector3 position = Position();
  Quaternion rotation = Rotation();
  Vector3 scale = WorldScale();
  Transform* former = parent_;
  Relink(parent);
  if (keep == Keep::WorldPlacement) {
    SetPosition(position);
    SetRotation(rotation);
    // A world scale of 6 under a parent scaled by 2 becomes a local scale of 3.
    SetLocalScale(parent ? DivideOrZero(scale, parent->WorldScale()) : scale);
  }
  // The anchors now refer to another parent's rectangle. Without a rectangle this does nothing.
  LayOutRect();

  // Comes after linking and placing, so components that wake up here find the object where it
  // belongs.
  Owner().RefreshActivity();
  Owner().NotifyTree(&Component::OnParentChanged);
  if (former) former->Owner().Notify(&Component::OnChildrenChanged);
  if (parent) parent->Owner().Notify(&Component::OnChildrenChanged);
}

void Transform::CheckMove(const Transform* parent) const {
  if (Owner().IsDying()) throw Error("\"{}\" is being destroyed and cannot be moved", Name());
  if (Owner().IsTemplate()) throw Error("\"{}\" belongs to a template: move a copy of it", Name());
  if (!parent) return;
  parent->Owner().CheckCanAdopt();
  // IsChildOf also holds for the transform itself, so this refuses a transform as its own parent
  // too.
  if (parent->IsChildOf(*this)) throw Error("\"{}\" cannot be moved under itself", Name());
  // Counts the levels of the moved tree plus the new parent and its ancestors. A tree of 3 levels
  // under a parent on level 254 makes 257 and is refused.
  int depth = Height();
  for (const Transform* above = parent; above; above = above->parent_) ++depth;
  if (depth > maxDepth) throw Error("\"{}\" would be nested more than {} levels deep", Name(), maxDepth);
}

void Transform::Relink(Transform* parent) {
  if (parent_) {
    // From the back, where short-lived children are.
    auto& siblings = parent_->children_;
    // The base of a reverse iterator lies one past the element found, hence the - 1.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), this).base() - 1);
  }
  // Marked on both sides of the change: first the former ancestors get a new version, then the new
  // ones.
  MarkTreeChanged();
  parent_ = parent;
  MarkTreeChanged();
  if (parent_) parent_->children_.push_back(this);
  Owner().ListAsRoot(!parent_ && !Owner().IsTemplate() && !Owner().IsDying());
  MarkWorldStale();
}

int Transform::Height() const {
  int below = 0;
  for (const Transform* child : children_) below = std::max(below, child->Height());
  return below + 1;
}

Transform& Transform::Root() { return parent_ ? parent_->Root() : *this; }

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsChildOf(ancestor));
}

// Follows child names from here, with ".." for the parent. An empty path gives this transform; a
// missing child or a step above the root gives null. Among siblings of the same name the first is
// taken.
Transform* Transform::Find(std::string_view path) {
  Transform* found = this;
  for (std::string_view name : Split(path, "/", EmptyPieces::Drop)) {
    if (name == "..") {
      found = found->parent_;
    } else if (name != ".") {
      auto child = std::ranges::find(found->children_, name, &Transform::Name);
      found = child == found->children_.end() ? nullptr : *child;
    }
    if (!found) break;
  }
  return found;
}

void Transform::MarkTreeChanged() {
  // One counter serves all transforms, so two changes never leave the same version behind.
  static uint64_t changes = 0;
  ++changes;
  for (Transform* node = this; node; node = node->parent_) node->treeVersion_ = changes;
}

int Transform::SiblingIndex() const {
  return parent_ ? std::ranges::find(parent_->children_, this) - parent_->children_.begin() : 0;
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // The list holds at least this transform, so the upper bound is not negative. SetAsLastSibling
  // relies on the clamping.
  index = std::clamp<int>(index, 0, siblings.size() - 1);
  if (siblings[index] == this) return;
  siblings.erase(siblings.begin() + SiblingIndex());
  // The index is the place in the finished list: moving A in A, B, C to 2 leaves B, C and then
  // inserts at the end, giving B, C, A.
  siblings.insert(siblings.begin() + index, this);
  MarkTreeChanged();
  parent_->Owner().Notify(&Component::OnChildrenChanged);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(INT_MAX); }

void Transform::SetLocalPosition(Vector3 position) {
  if (position == position_) return;
  position_ = position;
  // Without this the next LayOutRect would put the object back at its old anchored position.
  if (hasRect_) anchoredPosition_ = Vector2(position) - AnchorPoint();
  MarkWorldStale();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  // The rotation must stay of unit length, since SetRotation and InverseTransformPoint use the
  // conjugate as the inverse. One that is close enough is kept exactly as given.
  rotation_ = std::abs(glm::dot(rotation, rotation) - 1) < 1e-6f ? rotation : glm::normalize(rotation);
  MarkWorldStale();
}

void Transform::SetLocalScale(Vector3 scale) {
  if (scale == scale_) return;
  scale_ = scale;
  MarkWorldStale();
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quaternion rotation) {
  SetLocalRotation(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation);
}

void Transform::LookAt(Vector3 point, Vector3 up) {
  Vector3 forward = Normalized(point - Position());
  if (forward != Vector3()) SetRotation(LookRotation(forward, up));
}

// Undone level by level rather than by inverting the matrix, which a flat object (z scale 0) has not.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  // Undoes position, rotation and scale in that order. With position 10, scale 2 and no rotation,
  // 14 in the parent becomes 2.
  return DivideOrZero(glm::conjugate(rotation_) * (inParent - position_), scale_);
}

void Transform::CopyPlacement(const Transform& original) {
  position_ = original.position_;
  rotation_ = original.rotation_;
  scale_ = original.scale_;
  hasRect_ = original.hasRect_;
  anchorMin_ = original.anchorMin_;
  anchorMax_ = original.anchorMax_;
  pivot_ = original.pivot_;
  anchoredPosition_ = original.anchoredPosition_;
  sizeDelta_ = original.sizeDelta_;
  MarkWorldStale();
  // For an object with a rectangle the copied position is provisional: this computes it anew from
  // the anchors and the present parent.
  LayOutRect();
}

void Transform::MarkWorldStale() {
  // Below a stale transform everything is stale already, because rebuilding a child asks for its
  // parent's matrix first. The walk can therefore stop here.
  if (std::exchange(worldStale_, true)) return;
  for (Transform* child : children_) child->MarkWorldStale();
}

void Transform::RebuildWorld() const {
  static const Matrix4 identity(1);
  const Matrix4& parent = parent_ ? parent_->LocalToWorld() : identity;
  auto inParent = [&](Vector3 axis) { return parent[0] * axis.x + parent[1] * axis.y + parent[2] * axis.z; };
  // Column by column: the bottom row of a placement is known, and most children are not turned.
  if (rotation_ == Quaternion()) {
    for (int axis = 0; axis < 3; ++axis) world_[axis] = parent[axis] * scale_[axis];
  } else {
    glm::mat3 turn = glm::mat3_cast(rotation_);
    for (int axis = 0; axis < 3; ++axis) world_[axis] = inParent(turn[axis] * scale_[axis]);
  }
  // The parent's last column adds its translation and also supplies the 1 in the bottom row.
  world_[3] = inParent(position_) + parent[3];
  worldStale_ = false;
  ++worldVersion_;
}

}  // namespace fenmo
