// The rectangle of a Transform.

#include "engine/scene/scene_object.h"

namespace fenmo {

// The anchored position is worked out backwards from the present position, so gaining a rectangle
// does not move the object. The flag has to be set first, because LayOutRect returns at once
// without it.
void Transform::EnsureRect() {
  if (std::exchange(hasRect_, true)) return;
  anchoredPosition_ = Vector2(position_) - AnchorPoint();
  LayOutRect();
}

std::array<Vector3, 4> Transform::WorldCorners() const {
  Vector2 min = rect_.Min();
  Vector2 max = rect_.Max();
  return {TransformPoint({min.x, min.y, 0}), TransformPoint({min.x, max.y, 0}),
          TransformPoint({max.x, max.y, 0}), TransformPoint({max.x, min.y, 0})};
}

void Transform::SetAnchors(Vector2 min, Vector2 max) {
  EnsureRect();
  anchorMin_ = min;
  anchorMax_ = max;
  LayOutRect();
}

void Transform::SetPivot(Vector2 pivot) {
  EnsureRect();
  pivot_ = pivot;
  LayOutRect();
}

void Transform::SetAnchoredPosition(Vector2 position) {
  EnsureRect();
  anchoredPosition_ = position;
  LayOutRect();
}

void Transform::SetSizeDelta(Vector2 size) {
  EnsureRect();
  sizeDelta_ = size;
  LayOutRect();
}

void Transform::SetSize(Vector2 size) {
  // The anchors already give a share of the parent's size, and the delta is what remains. With a
  // parent 200 wide, anchors at 0.25 and 0.75 and a wanted width of 150, the delta is 150 - 100 =
  // 50.
  SetSizeDelta(size - (parent_ ? parent_->rect_.Size() : Vector2()) * (anchorMax_ - anchorMin_));
}

void Transform::SetOffsets(Vector2 min, Vector2 max) {
  EnsureRect();
  sizeDelta_ = max - min;
  // Offsets are measured from the anchors. From 10 to 110 with a pivot of 0.5, the size delta is
  // 100 and the anchored position 10 + 50 = 60.
  anchoredPosition_ = min + sizeDelta_ * pivot_;
  LayOutRect();
}

Vector2 Transform::AnchorPoint() const {
  Rect outer = parent_ ? parent_->rect_ : Rect();
  // The pivot picks the point between the two anchors. For a parent from -100 to 100, anchors 0
  // and 1 and a pivot of 0.25, that is -100 + 200 * 0.25 = -50.
  return outer.Min() + outer.Size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void Transform::LayOutRect() {
  if (!hasRect_) return;
  Vector3 position(AnchorPoint() + anchoredPosition_, position_.z);
  if (std::exchange(position_, position) != position) MarkWorldStale();

  Vector2 size = (parent_ ? parent_->rect_.Size() : Vector2()) * (anchorMax_ - anchorMin_) + sizeDelta_;
  // The rectangle is relative to the pivot, which is the local origin: a width of 100 with a pivot
  // of 0.25 runs from -25 to 75.
  Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  // Children are laid out from this rectangle and not from the position, so a mere move ends here.
  // This also ends the recursion where nothing changes.
  if (std::exchange(rect_, rect) == rect) return;
  // By index: a child's hook may change the list.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->LayOutRect();
  Owner().Notify(&Component::OnRectChanged);
  if (parent_) parent_->Owner().Notify(&Component::OnChildExtentChanged);
}

}  // namespace fenmo
