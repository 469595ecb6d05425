#pragma once

#include "engine/text/text_generator.h"
#include "engine/toolkit/layout.h"
#include "engine/toolkit/padding.h"

namespace fenmo {

// The enabled T of the rectangle's object, or null.
template <class T>
T* ActiveOn(const RectTransform& rect) {
  T* component = rect.Owner().GetComponent<T>();
  return component && component->IsActiveAndEnabled() ? component : nullptr;
}

// What a layout's own components share: any change to them makes it dirty.
class LayoutController : public Component {
 public:
  void OnCreate() override { GetTransform().EnsureRect(); }
  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }
  void OnRectChanged() override { MarkDirty(); }
  void OnParentChanged() override { MarkDirty(); }
  void OnFieldsAnimated() override { MarkDirty(); }

 protected:
  void MarkDirty() { MarkLayoutDirty(GetTransform()); }

  template <class T>
  void Change(T& setting, T value) {
    if (std::exchange(setting, value) != value) MarkDirty();
  }
};

// Lines its active children up, left to right or top to bottom. It takes over their anchors and positions.
class LayoutGroup : public LayoutController {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { Change(spacing_, spacing); }
  TextAnchor ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor alignment) { Change(childAlignment_, alignment); }

  float PreferredLength(int axis) const;
  // For the rebuild.
  void Arrange(int axis);

  void DeclareFields(Fields& field) override;
  void OnChildrenChanged() override { MarkDirty(); }
  void OnChildExtentChanged() override { MarkDirty(); }

 protected:
  explicit LayoutGroup(int lineAxis) : lineAxis_(lineAxis) {}

 private:
  struct Member {
    RectTransform* rect;
    float length;
  };

  std::vector<Member> Measure(int axis) const;
  float Extent(const std::vector<Member>& members, int axis) const;
  static void Place(RectTransform& child, int axis, float start, float length);

  const int lineAxis_;
  Padding padding_;
  float spacing_ = 0;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  // Along the line a controlled child gets the length that it prefers; across it, the group's own.
  std::array<bool, 2> controlsChildren_{};
};

class HorizontalLayoutGroup final : public LayoutGroup {
 public:
  HorizontalLayoutGroup() : LayoutGroup(0) {}
};

class VerticalLayoutGroup final : public LayoutGroup {
 public:
  VerticalLayoutGroup() : LayoutGroup(1) {}
};

// Sizes its rectangle to what the group, text or image on the same object prefers.
class ContentSizeFitter final : public LayoutController {
 public:
  bool Fits(int axis) const { return fits_[axis]; }
  bool FitWidth() const { return fits_[0]; }
  void SetFitWidth(bool fit) { Change(fits_[0], fit); }
  bool FitHeight() const { return fits_[1]; }
  void SetFitHeight(bool fit) { Change(fits_[1], fit); }

  // For the rebuild.
  void Fit(int axis);

  void DeclareFields(Fields& field) override;

 private:
  std::array<bool, 2> fits_{};
};

}  // namespace fenmo
