#include "ui/lists/grid_view.h"

#include <cmath>

#include "base/numbers.h"
#include "engine/scene/fields.h"

namespace fenmo {

void GridView::DeclareFields(Fields& field) {
  ListView::DeclareFields(field);
  field("constraintCount", constraintCount);
  field("constraintSpacing", constraintSpacing);
  field("cellSize", cellSize);
}

void GridView::OnCreate() {
  ListView::OnCreate();
  fixedItemSize = AlongAxis(cellSize);
}

int GridView::LineOf(int index) const {
  return Saturate<int>(std::floor(static_cast<double>(index) / CellsPerLine()));
}

Vector2 GridView::CellStep() const {
  return isHorizontal ? Vector2(0, -(cellSize.y + constraintSpacing))
                      : Vector2(cellSize.x + constraintSpacing, 0);
}

void GridView::PreComputeConditions() {
  ListView::PreComputeConditions();
  // From scratch, since the event of a new size may have run this once more.
  m_LeftSide = axisVector2 * viewSize * 0.5f - CellStep() * ((CellsPerLine() - 1) * 0.5f);
}

void GridView::UpdateContentSize() {
  contentSize = Pitch() * (LineOf(Count() - 1) + 1) - itemSpacing + padding.x + padding.y;
}

void GridView::AddData(ListViewItemData& entry) {
  if (Count() % CellsPerLine() == 0) contentSize += Pitch();
  Append(entry);
  isViewDirty = true;
}

void GridView::RemoveData(int index) {
  if (!TakeOut(index)) return;
  if (Count() % CellsPerLine() == 0) contentSize -= Pitch();
  isViewDirty = true;
  ScrollTo(index + 1);
}

void GridView::ScrollTo(int index) {
  if (!datas.empty()) JumpTo(-GetOffsetFromIndex(ClampIndex(index)));
}

ListView::Range GridView::GetVisibleDataRange() const {
  const double firstLine = GetDataIndexFromOffset(-scrollOffset);
  const double lines = Pitch() > 0 ? std::ceil(viewSize / Pitch()) : 0;
  return {ClampIndex(Saturate<int>(CellsPerLine() * firstLine)),
          ClampIndex(Saturate<int>(CellsPerLine() * (firstLine + lines + 1) - 1))};
}

void GridView::PlaceItem(ListViewItem& item) {
  double start = static_cast<double>(Pitch()) * LineOf(item.slot) + scrollOffset + padding.x;
  PlaceAt(*item.rectTransform, start + fixedItemSize * 0.5,
          CellStep() * static_cast<float>(item.slot % CellsPerLine()));
}

}  // namespace fenmo
