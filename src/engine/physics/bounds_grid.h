#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/outline.h"

namespace fenmo {

// Finds which of a set of bounds overlap a given one. It is refilled every frame, which for a crowd where
// everything moves costs a fraction of keeping a tree in shape. Its cells wrap around, so it covers any
// area with room in proportion to its entries, and it keeps that room from one filling to the next.
class BoundsGrid {
 public:
  struct Entry {
    Bounds bounds;
    uint32_t slot;
  };

  // Cells of about twice the usual size of all that is involved work best. All bounds must be in the world.
  void Fill(std::span<const Entry> entries, float cellSize);

  // Visits the slot of each overlapping entry once.
  template <class Visit>
  void ForEachOverlapping(const Bounds& bounds, Visit visit) const {
    ForEachCell(bounds, [&](uint32_t cell) {
      for (uint32_t i = starts_[cell]; i < starts_[cell + 1]; ++i) {
        const Bounds& other = entries_[i].bounds;
        if (!bounds.Overlaps(other)) continue;
        // The two may share several cells. The one with the lowest corner of their overlap speaks for all.
        if (CellAt(Line(std::max(bounds.left, other.left)), Line(std::max(bounds.bottom, other.bottom))) ==
            cell)
          visit(entries_[i].slot);
      }
    });
  }

 private:
  int Line(float coordinate) const { return static_cast<int>(coordinate * cellsPerUnit_); }
  uint32_t CellAt(int column, int row) const { return (row & (side_ - 1)) * side_ + (column & (side_ - 1)); }

  template <class Visit>
  void ForEachCell(const Bounds& bounds, Visit visit) const {
    int firstColumn = Line(bounds.left);
    int firstRow = Line(bounds.bottom);
    int lastColumn = std::min(Line(bounds.right), firstColumn + side_ - 1);
    int lastRow = std::min(Line(bounds.top), firstRow + side_ - 1);
    for (int row = firstRow; row <= lastRow; ++row) {
      for (int column = firstColumn; column <= lastColumn; ++column) visit(CellAt(column, row));
    }
  }

  float cellsPerUnit_ = 1;
  // A power of two.
  int side_ = 1;
  // Each cell's entries are those from its start to the next cell's.
  std::vector<uint32_t> starts_;
  std::vector<Entry> entries_;
};

}  // namespace fenmo
