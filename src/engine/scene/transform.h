#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace fenmo {

// Where a scene object stands, in the hierarchy and in space. Every object has exactly one.
//
// Any transform can also carry a rectangle anchored in its parent's, which makes it a rect transform.
// That is a state rather than a subclass, so that adding a graphic never replaces the transform that a
// script already holds.
class Transform final : public Component {
 public:
  // What stays as it was when the parent changes.
  enum class Keep { WorldPlacement, LocalPlacement };

  // Only a scene object makes one.
  explicit Transform(SceneObject&) {}

  Transform* Parent() const { return parent_; }
  // Null makes it a root. Raises an Error for a move under itself, or between a template and the scene.
  void SetParent(Transform* parent, Keep keep = Keep::WorldPlacement);
  Transform& Root();
  // True for the transform itself, too.
  bool IsChildOf(const Transform& ancestor) const;

  // Copy the list before a walk that runs hooks or scripts.
  const std::vector<Transform*>& Children() const { return children_; }
  // A child by name, or a descendant by names joined with "/"; ".." steps up. Inactive ones count.
  Transform* Find(std::string_view path);

  // Changes whenever an object at or below this one comes, goes or changes its place, or a component there
  // is enabled or disabled, for those who cache the result of a walk. A value never comes back.
  uint64_t TreeVersion() const { return treeVersion_; }
  void MarkTreeChanged();

  int SiblingIndex() const;
  // The index is clamped.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();

  Vector3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vector3 position);
  Quaternion LocalRotation() const { return rotation_; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 LocalEulerAngles() const { return ToEuler(rotation_); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vector3 LocalScale() const { return scale_; }
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const { return parent_ ? Vector3(LocalToWorld()[3]) : position_; }
  void SetPosition(Vector3 position);
  Quaternion Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }
  void SetRotation(Quaternion rotation);
  Vector3 EulerAngles() const { return ToEuler(Rotation()); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(FromEuler(degrees)); }
  // The product of the scales above it; exact unless a turned child is scaled unevenly.
  Vector3 WorldScale() const { return parent_ ? parent_->WorldScale() * scale_ : scale_; }

  Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
  Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }
  Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
  void LookAt(Vector3 point, Vector3 up = {0, 1, 0});

  const Matrix4& LocalToWorld() const {
    if (worldStale_) RebuildWorld();
    return world_;
  }
  Vector3 TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }
  // An axis that is scaled to nothing gives 0.
  Vector3 InverseTransformPoint(Vector3 world) const;
  // Changes whenever LocalToWorld does, for those who cache what follows from it.
  uint32_t WorldVersion() const {
    if (worldStale_) RebuildWorld();
    return worldVersion_;
  }

  // The rectangle. Every setter below implies EnsureRect, which starts it at 100 by 100, centred.
  bool HasRect() const { return hasRect_; }
  void EnsureRect();
  // In local space, with the pivot at the origin. Empty without a rectangle.
  Rect LocalRect() const { return rect_; }
  // Bottom left, top left, top right, bottom right.
  std::array<Vector3, 4> WorldCorners() const;

  // Anchors are fractions of the parent's rectangle, the pivot a fraction of this one.
  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, anchorMax_); }
  void SetAnchorMax(Vector2 anchor) { SetAnchors(anchorMin_, anchor); }
  void SetAnchors(Vector2 min, Vector2 max);
  Vector2 Pivot() const { return pivot_; }
  void SetPivot(Vector2 pivot);

  // The pivot's offset from its place between the anchors.
  Vector2 AnchoredPosition() const { return hasRect_ ? anchoredPosition_ : Vector2(position_); }
  void SetAnchoredPosition(Vector2 position);
  // The size beyond the span of the anchors, which is the whole size when they coincide.
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size);
  // The whole size, whatever the anchors.
  void SetSize(Vector2 size);

  // The corners' offsets from their anchors.
  Vector2 OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }
  Vector2 OffsetMax() const { return OffsetMin() + sizeDelta_; }
  void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
  void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
  void SetOffsets(Vector2 min, Vector2 max);

  // Local position, rotation, scale and rectangle.
  void CopyPlacement(const Transform& original);

 private:
  friend class SceneObject;
  friend class TreeBuilder;

  void CheckMove(const Transform* parent) const;
  void Relink(Transform* parent);
  int Height() const;

  void MarkWorldStale();
  void RebuildWorld() const;

  Vector2 AnchorPoint() const;
  void LayOutRect();

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint64_t treeVersion_ = 0;

  Vector3 position_;
  Quaternion rotation_;
  Vector3 scale_{1, 1, 1};
  // A stale transform has only stale descendants.
  mutable bool worldStale_ = true;
  mutable uint32_t worldVersion_ = 0;
  mutable Matrix4 world_;

  bool hasRect_ = false;
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  Rect rect_;
};

// Says that the rectangle is what matters.
using RectTransform = Transform;

}  // namespace fenmo
