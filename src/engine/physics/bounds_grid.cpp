#include "engine/physics/bounds_grid.h"

#include <bit>
#include <cmath>
#include <numeric>

namespace fenmo {

void BoundsGrid::Fill(std::span<const Entry> entries, float cellSize) {
  constexpr float smallestCell = Bounds::worldRadius / 1e9f;  // Any finer, and a line's number overflows.
  cellsPerUnit_ = 1 / std::max(cellSize, smallestCell);
  side_ = std::bit_ceil(static_cast<uint32_t>(std::sqrt(4 * entries.size())));

  // A counting sort: the running sums are the cells' ends, and filling backwards turns them into starts.
  starts_.assign(side_ * side_ + 1, 0);
  for (const Entry& entry : entries) ForEachCell(entry.bounds, [&](uint32_t cell) { ++starts_[cell]; });
  std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
  entries_.reserve(4 * entries.size());
  entries_.resize(starts_.back());
  for (const Entry& entry : entries)
    ForEachCell(entry.bounds, [&](uint32_t cell) { entries_[--starts_[cell]] = entry; });
}

}  // namespace fenmo
