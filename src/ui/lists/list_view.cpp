/*
 * Shows entries through scene objects that are rebound as the list scrolls. When the view is
 * dirty, the late frame works out the visible index range, retires items outside it, and binds
 * pooled items to the indexes left uncovered; indexes that find the pool empty wait in a queue
 * that is served one a frame. An item's slot ties it to an index, and -1 marks it as released.
 * Events may change the list midway, so UpdateData and ItemBecameVisible test the binding again
 * with IsCurrent after raising them.
 */
#include "ui/lists/list_view.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "engine/scene/fields.h"

namespace fenmo {
namespace {

constexpr const char* noTemplate = "Setup failed: Template cannot be null!";

void Park(const ListViewItem& item) {
  if (item.rectTransform) item.rectTransform->SetAnchoredPosition(ListViewBase::FAR_POSITION);
}

}  // namespace

void ListView::DeclareFields(Fields& field) {
  ListViewBase::DeclareFields(field);
  field("template", template_);
}

void ListView::OnCreate() {
  if (!template_) return LogError(noTemplate);
  // Read before the base call, whose events may already run script code. The base call also sets
  // the axis, so AlongAxis has to wait until after it.
  const Vector2 itemSize = template_->GetTransform().LocalRect().Size();
  ListViewBase::OnCreate();
  fixedItemSize = AlongAxis(itemSize);
  isAwaken = true;
}

void ListView::OnStart() {
  // Entries added before the template was measured were counted without an item size. With size
  // 100, spacing 10 and no padding, three of them added up to 30; this makes it 3 * 110 - 10 =
  // 320.
  if (std::exchange(shouldUpdateContentSize, false)) RefreshContentSize();
}

void ListView::OnLateFrame() {
  if (datas.empty()) return;
  ListViewBase::OnLateFrame();
  if (delayItemCreateQueue.empty()) return;
  // Taken off the queue before UpdateData, because its events may clear the queue.
  int index = delayItemCreateQueue.front();
  delayItemCreateQueue.pop_front();
  UpdateData(index);
}

// The entries.

Handle<ListViewItemData> ListView::EntryAt(int index) const {
  return index >= 0 && index < Count() ? datas[index] : nullptr;
}

Handle<ListViewItemData> ListView::GetData(int index) {
  Handle<ListViewItemData> entry = EntryAt(index);
  if (entry) entry->dataIndex = index;
  return entry;
}

void ListView::Append(ListViewItemData& entry) {
  if (!isAwaken) shouldUpdateContentSize = true;
  entry.dataIndex = Count();
  datas.emplace_back(entry);
}

void ListView::AddData(ListViewItemData& entry) {
  Append(entry);
  contentSize += Pitch();
}

void ListView::AddLuaData() { AddData(*std::make_shared<ListViewItemData>()); }

Handle<ListViewItemData> ListView::TakeOut(int index) {
  Handle<ListViewItemData> entry = EntryAt(index);
  if (!entry) return nullptr;
  RecycleItemOf(*entry);
  // The event of that recycling may have moved the entry, or removed it itself.
  auto place = EntryAt(index) == entry ? datas.begin() + index : std::find(datas.begin(), datas.end(), entry);
  if (place == datas.end()) return nullptr;
  datas.erase(place);
  // Later entries move down by one, so just the old last index has lost its entry: from 5 entries
  // Count() is now 4, and a queued 4 is dropped.
  std::erase(delayItemCreateQueue, Count());
  return entry;
}

void ListView::RemoveData(int index) {
  if (TakeOut(index)) contentSize -= Pitch();
}

void ListView::ClearDatas() {
  datas.clear();
  contentSize = scrollOffset = 0;
  RecycleAll();
}

void ListView::ReloadDatas(bool resetScrollOffset) {
  if (!m_Rect) return LogError("ReloadDatas is called before Awake!");
  if (!isAwaken) shouldUpdateContentSize = true;
  RecycleAll();
  if (resetScrollOffset) scrollOffset = 0;
  RefreshContentSize();
  Raise(onReloadDatas);
}

// The geometry.

void ListView::RefreshContentSize() {
  if (datas.empty()) return;
  UpdateContentSize();
  isViewDirty = true;
}

void ListView::UpdateContentSize() { contentSize = Pitch() * Count() - itemSpacing + padding.x + padding.y; }

int ListView::ClampIndex(int64_t index) const {
  return std::clamp<int64_t>(index, 0, std::max(Count() - 1, 0));
}

void ListView::ScrollTo(int index) { JumpTo(Pitch() * ClampIndex(index)); }

ListView::Extent ListView::GetDataScrollOffset(int index) const {
  return {LeadingPadding() + Pitch() * index, fixedItemSize};
}

int ListView::GetDataIndexFromOffsetInternal(float offset) const {
  float quotient = Pitch() == 0 ? 0 : offset / Pitch();
  return std::isfinite(quotient) ? std::max(Saturate<int>(quotient), 0) : 0;
}

int ListView::GetDataIndexFromOffset(float offset) const {
  int index = GetDataIndexFromOffsetInternal(offset);
  return ClampIndex(index == -1 ? Count() : index);
}

ListView::Range ListView::GetVisibleDataRange() const {
  // At offset -220, with view size 330 and pitch 110, the window spans 220 to 550, so entries 2 to
  // 5. An empty list yields 0 to 0, which UpdateDataRange stops with its test against Count().
  return {GetDataIndexFromOffset(-scrollOffset), GetDataIndexFromOffset(viewSize - scrollOffset)};
}

void ListView::PlaceItem(ListViewItem& item) {
  RectTransform& rect = *item.rectTransform;
  // The sum is done in double because slot times pitch can be huge while the result is small.
  // Pitch 110, slot 3, offset -220, padding 10 and size 100 give 120, with the middle at 170.
  double start = static_cast<double>(Pitch()) * item.slot + scrollOffset + LeadingPadding();
  PlaceAt(rect, start + fixedItemSize * 0.5);
  itemPlaced(rect);
  Raise(onItemPlaced, &rect);
}

// The redraw.

bool ListView::IsCurrent(const Handle<ListViewItem>& item) const {
  return item && item->data && item->rectTransform && item->data == EntryAt(item->slot);
}

void ListView::ViewUpdate() { UpdateDataRange(GetVisibleDataRange()); }

void ListView::UpdateDataRange(Range range) {
  delayItemCreateQueue.clear();
  RetireItemsOutside(range);
  // RecycleItem leaves a released item in usedItems, so it is dropped here by its slot. The slot
  // set is rebuilt because scripts may have edited usedItems directly.
  std::erase_if(usedItems, [](const Handle<ListViewItem>& item) { return !item || item->slot < 0; });
  usedDatas.clear();
  for (const auto& item : usedItems) usedDatas.insert(item->slot);

  for (int index = range.first; index <= range.last && index < Count(); ++index) {
    if (!usedDatas.contains(index)) UpdateDataDelayed(index);
  }
  // UpdateData appends at the end, which can break the slot order that RetireItemsOutside counts
  // on. With a threshold below 1 it recycles everything outside the window, so order does not
  // matter.
  if (poolThreshold >= 1) {
    std::ranges::sort(usedItems, {}, [](const Handle<ListViewItem>& item) { return item ? item->slot : -1; });
  }
}

// Items just outside the window stay bound but parked, so they can return without a new setup.
// With threshold 2, window 5 to 8 and slots 2, 3, 4, 9, 10 and 11, it recycles 2 and 11 and keeps
// the rest. It walks a copy because the events may change usedItems.
void ListView::RetireItemsOutside(Range range) {
  std::deque<Handle<ListViewItem>> cacheItemsLeft;
  int cacheItemsRight = 0;
  for (const Handle<ListViewItem>& item : std::vector(usedItems)) {
    // An entry that has moved since it was bound gets an item afresh, in its new place.
    if (!IsCurrent(item)) {
      RecycleItem(item);
      continue;
    }
    // Copied because the invisible event below may recycle the item and reset its slot.
    const int slot = item->slot;
    if (slot >= range.first && slot <= range.last) {
      ItemBecameVisible(item);
      continue;
    }
    if (std::exchange(item->visible, false)) Raise(onBecameInvisibleEvent, item->data.Get());
    Park(*item);
    // The items come in order, so on both sides it is the farthest that go.
    if (slot > range.last) {
      if (cacheItemsRight++ >= poolThreshold) RecycleItem(item);
    } else if (cacheItemsLeft.push_back(item); std::ssize(cacheItemsLeft) > poolThreshold) {
      RecycleItem(cacheItemsLeft.front());
      cacheItemsLeft.pop_front();
    }
  }
}

void ListView::UpdateDataDelayed(int index) {
  if (pool.empty()) return delayItemCreateQueue.push_back(index);
  UpdateData(index);
}

void ListView::UpdateData(int index) {
  Handle<ListViewItem> item = GetItem(index);
  if (!item) return;
  ItemBecameVisible(item);
  // The item joins usedItems after its events have run. Had one of them removed the entry,
  // RecycleItemOf would not have found the item, so the other branch releases it.
  if (IsCurrent(item)) {
    usedItems.push_back(item);
    usedDatas.insert(index);
  } else {
    // One of its own events has moved or removed the entry.
    RecycleItem(item);
    isViewDirty = true;
  }
}

void ListView::ItemBecameVisible(const Handle<ListViewItem>& item) {
  if (IsCurrent(item) && !std::exchange(item->visible, true)) Raise(onBecameVisibleEvent, item->data.Get());
  if (IsCurrent(item)) PlaceItem(*item);
}

// The items.

Handle<ListViewItem> ListView::GetItem(int index) {
  Handle<ListViewItemData> entry = GetData(index);
  if (!entry) {
    LogError("Invalid data index = {}.", index);
    return nullptr;
  }
  // An entry that moved may still be bound under its old slot; that item is released first so that
  // the entry does not hold two.
  RecycleItemOf(*entry);
  Handle<ListViewItem> item = TakePooledItem();
  const bool isNew = !item;
  if (isNew) item = MakeItem();
  if (!item) return nullptr;

  item->slot = index;
  item->data = entry;
  entry->item = item;
  if (isNew) Raise(onInstantiatedEvent, entry.Get());
  if (IsCurrent(item)) Raise(onSetupEvent, entry.Get());
  return item;
}

Handle<ListViewItem> ListView::TakePooledItem() {
  while (!pool.empty()) {
    Handle<ListViewItem> item = pool.front();
    pool.pop_front();
    if (item->rectTransform) return item;
  }
  return nullptr;
}

Handle<ListViewItem> ListView::MakeItem() {
  if (!template_ && IsLive()) LogError(noTemplate);
  if (!template_ || !IsLive()) return nullptr;
  auto item = std::make_shared<ListViewItem>();
  SceneObject& object = Instantiate(*template_, &GetRectTransform());
  item->gameObject = object;
  item->rectTransform = object.GetTransform();
  return item;
}

// By value: the handle may stand in a list that the event changes.
void ListView::RecycleItem(Handle<ListViewItem> item) {  // NOLINT(performance-unnecessary-value-param)
  if (!item || item->slot < 0) return;
  // The slot becomes -1 before the event, so a nested call for the same item returns at the test
  // above and cannot put it into the pool twice.
  usedDatas.erase(std::exchange(item->slot, -1));
  const Handle<ListViewItemData> entry = item->data;
  Raise(onWillRecycleEvent, entry.Get());
  // The event may have bound the entry to another item, and that link must survive.
  if (entry && entry->item == item.Get()) entry->item = nullptr;
  item->data = nullptr;
  Park(*item);
  pool.push_back(item);
}

void ListView::RecycleItemOf(const ListViewItemData& entry) {
  auto used = std::ranges::find_if(usedItems, [&](const auto& item) { return item && item->data == &entry; });
  if (used == usedItems.end()) return;
  Handle<ListViewItem> item = *used;
  // Removed before the event runs, since a change to the vector would invalidate the iterator.
  usedItems.erase(used);
  RecycleItem(item);
}

void ListView::RecycleAll() {
  delayItemCreateQueue.clear();
  for (const Handle<ListViewItem>& item : std::vector(usedItems)) RecycleItem(item);
  usedItems.clear();
  usedDatas.clear();
}

}  // namespace fenmo
