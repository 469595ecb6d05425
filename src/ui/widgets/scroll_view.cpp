/*
 * Shows a long list with few copies of a template by moving a content rectangle and recycling
 * cells. UpdatePosition moves the content and, through CheckPosition, gives the elements of the
 * window copies from m_Pool; OnLateFrame returns the copies that have left it. m_UseList holds the
 * copies in use with their element numbers. OnCreate makes the content and Initialize measures the
 * view, in that order; drags and OnFrame then drive the same UpdatePosition.
 */
#include "ui/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/numbers.h"
#include "engine/core/clock.h"
#include "engine/toolkit/image.h"

namespace fenmo {
namespace {

// More than any screen shows, so that absurd sizes cannot make the grid fill memory with cells.
constexpr int mostCells = 4096;

// How many pitches a length holds; none without a pitch.
double Pitches(double length, double pitch) { return pitch > 0 ? length / pitch : 0; }

int CellCount(double count, int least) { return std::clamp(Saturate<int>(count), least, mostCells); }

void Adopt(Transform& child, Transform& parent, Vector3 position) {
  child.SetParent(&parent, Transform::Keep::LocalPlacement);
  child.SetLocalEulerAngles({});
  child.SetLocalScale(Vector3(1));
  child.SetLocalPosition(position);
}

}  // namespace

Transform& ScrollView::CacahePool::Get(int index) {
  if (!m_goTempalte) {
    LogError("Template is null");
    m_goTempalte = SceneObject::Create("Template");
    m_goTempalte->SetActive(false);
  }
  std::erase_if(m_FreeList, [](const Template& copy) { return !copy.ts; });
  if (m_FreeList.empty()) return Instantiate(*m_goTempalte).GetTransform();

  // Prefers a copy that last showed this element, the latest freed if there are several; failing
  // that, the one longest in the pool. base() points one past the match, hence the step back.
  auto same = std::ranges::find(m_FreeList.rbegin(), m_FreeList.rend(), index, &Template::index);
  auto chosen = same == m_FreeList.rend() ? m_FreeList.begin() : std::prev(same.base());
  Transform& copy = *chosen->ts;
  m_FreeList.erase(chosen);
  return copy;
}

void ScrollView::CacahePool::Free(const Template& copy) {
  if (copy.ts) copy.ts->Owner().SetActive(false);
  m_FreeList.push_back(copy);
}

void ScrollView::CacahePool::Destroy() {
  for (const Template& copy : std::exchange(m_FreeList, {})) {
    if (copy.ts) fenmo::Destroy(copy.ts->Owner());
  }
}

void ScrollView::DeclareFields(Fields& field) {
  field("template", template_);
  field("goContent", goContent);
  field("Offset", Offset);
  field("ElementSize", ElementSize);
  field("Spacing", Spacing);
  field("Direction", Direction);
  field("Smooth", Smooth);
  field("Content_x", Content_x);
  field("Total", Total);
}

void ScrollView::OnCreate() {
  // m_rtContent stays null on this path, and the methods that move or fill the content test for
  // that.
  if (!template_) return LogError("SrollView 缺少模板");
  m_Pool.m_goTempalte = template_;
  template_->SetActive(false);

  if (!goContent) {
    goContent = SceneObject::Create("content");
    goContent->SetLayer(Owner().Layer());
  }
  goContent->SetName("content");
  m_rtContent = goContent->GetTransform();
  Adopt(*m_rtContent, GetTransform(), {});
  m_rtContent->SetAnchors({0, 1}, {0, 1});
  m_rtContent->SetAnchoredPosition({});
  if (!Owner().GetComponent<Image>()) LogError("缺少Image组件");
}

void ScrollView::Initialize() {
  if (!m_rtContent)
    throw Error("\"{}\" has no content: it needs a template, and must have been active", Name());
  Hide();
  m_ShowBound = GetTransform().LocalRect().Size();
  // The last column needs no space after it, so one spacing is added: without offsets, a width of
  // 320, a pitch of 110 and a spacing of 10 give 330 / 110 = 3 columns, where 320 would give 2.
  // The least is 1 because m_nColumn is a divisor elsewhere.
  m_nColumn = CellCount(Pitches(m_ShowBound.x - Offset.Total(0) + Spacing.x, Pitch().x), 1);
  m_nRow = CellCount(std::ceil(Pitches(m_ShowBound.y - Offset.Total(1), Pitch().y)), 0);
  // A vertical grid gets one row more than the view holds, for when its edges cut through rows.
  m_ShowTotal = CellCount(m_nRow * m_nColumn + (Direction == EDirection::Vertical ? m_nColumn : m_nRow), 0);
  UpdateRow();
  UpdatePosition({});
}

void ScrollView::UpdateRow() {
  const double rows = std::ceil(static_cast<double>(Total) / m_nColumn);
  // Ten elements in 3 columns make 4 rows. With a pitch of 110, a spacing of 10, a height of 400
  // and no offsets, the content can rise by 440 - 10 - 400 = 30. Content shorter than the view
  // gives 0.
  m_fMax = {0, std::max(0.0, Pitch().y * rows - Spacing.y + Offset.Total(1) - m_ShowBound.y)};
}

void ScrollView::Hide() {
  for (const Template& copy : std::exchange(m_UseList, {})) m_Pool.Free(copy);
}

void ScrollView::Destroy() {
  Hide();
  m_Pool.Destroy();
}

// The cells.

Vector3 ScrollView::GetPosByIndex(int index) const {
  // Integer division: with 3 columns, element 5 stands in column 1 of row 1, both counted from 0.
  const Vector2 cell((index - 1) % m_nColumn, (index - 1) / m_nColumn);
  const Vector2 fromCorner = Vector2(Offset.left, Offset.top) + Pitch() * cell + ElementSize * 0.5f;
  return {fromCorner.x, -fromCorner.y, 0};
}

int64_t ScrollView::FirstShowIndex() const {
  const float y = m_rtContent->AnchoredPosition().y;
  // With a pitch of 110 and no top offset, y = 250 gives ceil(2.27) - 1 = 2, so in 3 columns the
  // window begins at element 7.
  const int64_t row = y < 0 ? 0 : Saturate<int>(std::ceil(Pitches(std::abs(y - Offset.top), Pitch().y)) - 1);
  return std::max<int64_t>(row, 0) * m_nColumn + 1;
}

void ScrollView::UpdatePosition(Vector2 pos) {
  if (!m_rtContent) return;
  m_rtContent->SetAnchoredPosition({Content_x != 0 ? Content_x : pos.x, pos.y});
  CheckPosition();
}

void ScrollView::CheckPosition() {
  const int64_t first = FirstShowIndex();
  // Total and the content are tested anew each round, because SetElement may change either.
  for (int64_t index = first; index < first + m_ShowTotal && index <= Total && m_rtContent; ++index) {
    ShowElement(index);
  }
}

void ScrollView::ShowElement(int index) {
  auto used = std::ranges::find(m_UseList, index, &Template::index);
  if (used != m_UseList.end()) {
    if (used->ts) return used->ts->SetLocalPosition(GetPosByIndex(index));
    m_UseList.erase(used);
  }
  Transform& copy = m_Pool.Get(index);
  // Recorded before SetElement runs, so a call back into the view finds this copy in use instead
  // of taking another.
  m_UseList.push_back({copy, index});
  copy.Owner().SetName(std::to_string(index));
  Adopt(copy, *m_rtContent, GetPosByIndex(index));
  copy.Owner().SetActive(true);
  Raise(SetElement, &copy, index);
}

void ScrollView::OnLateFrame() {
  if (!m_rtContent) return;
  const int64_t first = FirstShowIndex(), last = LastShowIndex();
  auto gone = std::stable_partition(m_UseList.begin(), m_UseList.end(), [&](const Template& copy) {
    return copy.index >= first && copy.index <= last;
  });
  // Copied out so that m_UseList is complete again before Free starts to switch objects off.
  const std::vector<Template> freed(gone, m_UseList.end());
  m_UseList.erase(gone, m_UseList.end());
  for (const Template& copy : freed) m_Pool.Free(copy);
}

// The movement.

void ScrollView::OnBeginDrag(PointerData&) {
  m_bDraging = true;
  Raise(OnStartDrag);
}

void ScrollView::OnDrag(PointerData& pointer) {
  m_v2EndDetal =
      Direction == EDirection::Horizontal ? Vector2(pointer.delta.x, 0) : Vector2(0, pointer.delta.y);
  if (m_rtContent) UpdatePosition(m_rtContent->AnchoredPosition() + m_v2EndDetal);
}

void ScrollView::OnEndDrag(PointerData&) {
  m_bDraging = false;
  // The last movement sets its own damping: 40 units give 12, and at 1/60 of a second a frame t is
  // 0.2, so the movement shrinks to 32, then 25.6. OnFrame raises a value below 5 to 5.
  Smooth = glm::length(m_v2EndDetal) * 0.3f;
}

void ScrollView::OnFrame() {
  if (m_bDraging || !m_rtContent) return;
  Smooth = std::max(Smooth, 5.f);
  const Vector2 pos = m_rtContent->AnchoredPosition();
  const float t = Clamp01(Time::Delta() * Smooth);

  if (Direction == EDirection::Vertical && (pos.y < m_fMin.y || pos.y > m_fMax.y)) {
    // Dropping the inertia keeps the content from coasting on once it is back in bounds.
    m_v2EndDetal = {};
    const Vector2 bound = pos.y < m_fMin.y ? m_fMin : m_fMax;
    if (glm::distance(pos, bound) >= 0.1f) UpdatePosition(Lerp(pos, bound, t));
  } else if (m_v2EndDetal != Vector2() && t > 0) {
    // The movement is by the frame, so without the test of `t` it would never die down in a paused game.
    m_v2EndDetal *= 1 - t;
    if (std::abs(m_v2EndDetal.x) < 0.1f && std::abs(m_v2EndDetal.y) < 0.1f) m_v2EndDetal = {};
    UpdatePosition(pos + m_v2EndDetal);
  }
}

}  // namespace fenmo
