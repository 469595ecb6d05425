#include "ui/lists/d_list_view.h"

#include <algorithm>
#include <cmath>

#include "engine/toolkit/layout.h"

namespace fenmo {
namespace {

float StartOf(const Handle<ListViewItemData>& entry) { return entry ? entry->cachedPosition : 0; }

}  // namespace

void DListView::AddData(ListViewItemData& entry) {
  Append(entry);
  isViewDirty = true;
  entry.cachedPosition = contentSize;
  entry.cachedItemSize = fixedItemSize;
  contentSize += Pitch();
}

void DListView::RemoveData(int index) {
  Handle<ListViewItemData> entry = TakeOut(index);
  if (!entry) return;
  contentSize -= entry->cachedItemSize + itemSpacing;
  isViewDirty = true;
  ScrollTo(index + 1);
}

void DListView::ScrollTo(int index) { JumpTo(StartOf(EntryAt(ClampIndex(index)))); }

void DListView::UpdateContentSize() {
  contentSize = 0;
  for (int index = 0; index < Count(); ++index) {
    if (ListViewItemData* entry = datas[index].Get()) {
      entry->dataIndex = index;
      entry->cachedPosition = contentSize;
      entry->cachedItemSize = fixedItemSize;
    }
    contentSize += Pitch();
  }
}

int DListView::GetDataIndexFromOffsetInternal(float offset) const {
  auto beyond = std::ranges::upper_bound(datas, offset, {}, StartOf);
  int index = std::max<int>(beyond - datas.begin() - 1, 0);
  return index > 0 && beyond == datas.end() ? -1 : index;
}

// One layout pass serves all the items that this frame has bound.
void DListView::OnLateFrame() {
  ListView::OnLateFrame();
  MeasureNewItems();
}

void DListView::UpdateData(int index) {
  ListView::UpdateData(index);
  m_IsItemDirty = true;
}

Handle<ListViewItem> DListView::GetItem(int index) {
  Handle<ListViewItem> item = ListView::GetItem(index);
  if (item && item->rectTransform) MarkLayoutDirty(*item->rectTransform);
  return item;
}

float DListView::SizeOf(ListViewItemData& entry) const {
  float size = entry.cachedItemSize;
  if (OnGetSizeDelegate ask = onGetItemSizeEvent) {
    Guarded([&] { size = AlongAxis(ask(&entry)); });
  } else if (entry.item && entry.item->rectTransform) {
    size = AlongAxis(entry.item->rectTransform->SizeDelta());
  }
  return std::isfinite(size) ? size : entry.cachedItemSize;
}

void DListView::PlaceItem(ListViewItem& item) {
  const Handle<ListViewItemData> entry = item.data;
  const float size = SizeOf(*entry);
  if (item.data != entry || !item.rectTransform) return;
  PlaceAt(*item.rectTransform, static_cast<double>(entry->cachedPosition) + scrollOffset + size * 0.5);
}

void DListView::MeasureNewItems() {
  if (datas.empty() || !std::exchange(m_IsItemDirty, false)) return;
  RebuildDirtyLayouts();
  UpdateContentSizeDelta();
  // Even when the sizes add up as before: a reused item was placed with its former size.
  for (const Handle<ListViewItem>& item : std::vector(usedItems)) {
    if (IsCurrent(item) && item->visible) PlaceItem(*item);
  }
}

void DListView::UpdateContentSizeDelta() {
  float growth = 0;
  for (int index = 0, count = Count(); index < count && index < Count(); ++index) {
    ListViewItemData* entry = datas[index].Get();
    if (!entry) continue;
    entry->cachedPosition += growth;
    if (!entry->item) continue;
    const Handle<ListViewItemData> held = entry;
    const float size = SizeOf(*entry);
    growth += size - std::exchange(entry->cachedItemSize, size);
  }
  if (growth == 0) return;

  const bool overflowed = contentSize > viewSize;
  contentSize += growth;
  // A long list at its very start stays there. In any other the end of the content keeps its place.
  if (contentSize > viewSize && (!overflowed || scrollOffset != 0)) {
    scrollOffset = std::max(scrollOffset - growth, viewSize - contentSize);
  }
  isViewDirty = true;
}

}  // namespace fenmo
