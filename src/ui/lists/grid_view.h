#pragma once

#include "ui/lists/list_view.h"

namespace fenmo {

// A recycling list of cells in lines: rows when it scrolls vertically, columns when horizontally.
// `itemSpacing` is the gap between lines.
class GridView final : public ListView {
 public:
  // Cells in a line; anything below 1 counts as 1.
  int constraintCount = 1;
  float constraintSpacing = 0;
  Vector2 cellSize;

  void AddData(ListViewItemData& entry) override;
  void RemoveData(int index) override;
  void ScrollTo(int index) override;
  Range GetVisibleDataRange() const override;
  // The scroll offset that brings the entry's line to the start.
  float GetOffsetFromIndex(int index) const { return -Pitch() * LineOf(index); }

  void DeclareFields(Fields& field) override;
  void OnCreate() override;

 private:
  void PreComputeConditions() override;
  void UpdateContentSize() override;
  void PlaceItem(ListViewItem& item) override;

  int CellsPerLine() const { return std::max(constraintCount, 1); }
  int LineOf(int index) const;
  // From one cell of a line to the next.
  Vector2 CellStep() const;
};

}  // namespace fenmo
