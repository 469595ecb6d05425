/*
 * Measures the children of a group, lines them up along one axis at a time, and fits rectangles to
 * their preferred lengths. Measure feeds both PreferredLength, which a parent or fitter asks for,
 * and Arrange, which hands each child to Place. Arrange relies on the group's own length being
 * settled on that axis, so parents must be done before children.
 */
#include "engine/toolkit/layout_group.h"

namespace fenmo {
namespace {

void SetLength(RectTransform& rect, int axis, float length) {
  Vector2 size = rect.LocalRect().Size();
  if (std::exchange(size[axis], length) != length) rect.SetSize(size);
}

// 0 at the left or top, 1 at the right or bottom.
float FractionOf(TextAnchor anchor, int axis) {
  // The enumerators must run row by row, three to a row: 5 gives column 2 and row 1, so 1 across
  // and 0.5 down.
  int number = static_cast<int>(anchor);
  return (axis == 0 ? number % 3 : number / 3) * 0.5f;
}

}  // namespace

void LayoutGroup::DeclareFields(Fields& field) {
  field("padding", padding_);
  field("spacing", spacing_);
  field("childAlignment", childAlignment_);
  field("controlChildWidth", controlsChildren_[0]);
  field("controlChildHeight", controlsChildren_[1]);
}

std::vector<LayoutGroup::Member> LayoutGroup::Measure(int axis) const {
  std::vector<Member> members;
  for (RectTransform* child : GetTransform().Children()) {
    if (!child->Owner().ActiveSelf() || !child->HasRect()) continue;
    const auto* fitter = ActiveOn<ContentSizeFitter>(*child);
    // A child's own fitter runs only after this group has arranged it, so its coming length is
    // asked for now instead of its present one.
    bool asked = controlsChildren_[axis] || (fitter && fitter->Fits(axis));
    members.push_back({child, asked ? PreferredLengthOf(*child, axis) : child->LocalRect().Size()[axis]});
  }
  return members;
}

float LayoutGroup::Extent(const std::vector<Member>& members, int axis) const {
  float extent = 0;
  for (const Member& member : members) {
    extent = axis == lineAxis_ ? extent + member.length : std::max(extent, member.length);
  }
  // Lengths 30, 50 and 20 with a spacing of 10 make 120 along the line, but 50 across it. Without
  // the test for empty, the unsigned size minus one would wrap round.
  return axis == lineAxis_ && !members.empty() ? extent + spacing_ * (members.size() - 1) : extent;
}

float LayoutGroup::PreferredLength(int axis) const {
  return Extent(Measure(axis), axis) + padding_.Total(axis);
}

void LayoutGroup::Arrange(int axis) {
  const std::vector<Member> members = Measure(axis);
  const float room = GetTransform().LocalRect().Size()[axis] - padding_.Total(axis);
  auto alignedStart = [&](float length) {
    // A line of 120 in a room of 200 starts 40 after the padding when centred. If the line is
    // longer than the room, the difference is negative and it overflows according to the
    // alignment.
    return padding_.Leading(axis) + (room - length) * FractionOf(childAlignment_, axis);
  };

  float next = alignedStart(Extent(members, axis));
  for (auto [child, length] : members) {
    if (axis == lineAxis_) {
      Place(*child, axis, next, length);
      next += length + spacing_;
    } else {
      if (controlsChildren_[axis]) length = room;
      Place(*child, axis, alignedStart(length), length);
    }
  }
}

// `start` counts from the left or top edge.
void LayoutGroup::Place(RectTransform& child, int axis, float start, float length) {
  const Vector2 topLeft(0, 1);
  if (child.AnchorMin() != topLeft || child.AnchorMax() != topLeft) {
    // The size is kept across the change of anchors, since a stretched rectangle's size depends on
    // them.
    Vector2 size = child.LocalRect().Size();
    child.SetAnchors(topLeft, topLeft);
    child.SetSize(size);
  }
  SetLength(child, axis, length);
  Vector2 position = child.AnchoredPosition();
  // Anchored y grows upwards from the top edge, hence the minus signs: start 10, length 40 and a
  // pivot in the middle give -30.
  position[axis] = axis == 0 ? start + length * child.Pivot().x : -start - length * (1 - child.Pivot().y);
  child.SetAnchoredPosition(position);
}

void ContentSizeFitter::DeclareFields(Fields& field) {
  field("fitWidth", fits_[0]);
  field("fitHeight", fits_[1]);
}

void ContentSizeFitter::Fit(int axis) {
  if (fits_[axis]) SetLength(GetTransform(), axis, PreferredLengthOf(GetTransform(), axis));
}

}  // namespace fenmo
