#pragma once

#include <deque>
#include <unordered_set>

#include "ui/lists/list_view_base.h"

namespace fenmo {

// A recycling list whose items all have the template's size. Item objects are its children, and go back
// and forth between its pool and the entries; it never destroys one.
class ListView : public ListViewBase {
 public:
  struct Extent {
    float initialOffset, itemSize;
  };
  // Both inclusive.
  struct Range {
    int first, last;
  };

  Handle<SceneObject> template_;
  // The scripts change these two directly, so the list trusts neither between two events.
  std::vector<Handle<ListViewItemData>> datas;
  std::vector<Handle<ListViewItem>> usedItems;

  void ReloadDatas(bool resetScrollOffset);
  virtual void AddData(ListViewItemData& entry);
  void AddLuaData();
  virtual void RemoveData(int index);
  void ClearDatas();
  virtual void ScrollTo(int index);

  Extent GetDataScrollOffset(int index) const;
  virtual Range GetVisibleDataRange() const;

  int Count() const { return datas.size(); }
  // The nearest index that has an entry; 0 in an empty list.
  int ClampIndex(int64_t index) const;

  void DeclareFields(Fields& field) override;
  void OnCreate() override;
  void OnStart() override;
  void OnLateFrame() override;
  void OnDestroy() override { ClearDatas(); }

 protected:
  void ViewUpdate() override;
  // Only with at least one entry.
  virtual void UpdateContentSize();
  virtual void UpdateData(int index);
  virtual void PlaceItem(ListViewItem& item);
  // -1 stands for the last entry.
  virtual int GetDataIndexFromOffsetInternal(float offset) const;
  virtual Handle<ListViewItemData> GetData(int index);
  virtual Handle<ListViewItem> GetItem(int index);

  // Nothing outside the list.
  Handle<ListViewItemData> EntryAt(int index) const;
  int GetDataIndexFromOffset(float offset) const;
  // From the start of one item to the start of the next.
  float Pitch() const { return fixedItemSize + itemSpacing; }
  // Whether the item still shows the entry that stands in its slot.
  bool IsCurrent(const Handle<ListViewItem>& item) const;

  void Append(ListViewItemData& entry);
  // Takes the entry out and recycles its item. Nothing when there is no such index.
  Handle<ListViewItemData> TakeOut(int index);

  float fixedItemSize = 0;

 private:
  void UpdateDataRange(Range range);
  void RetireItemsOutside(Range range);
  void UpdateDataDelayed(int index);
  void ItemBecameVisible(const Handle<ListViewItem>& item);
  void RecycleItem(Handle<ListViewItem> item);
  void RecycleItemOf(const ListViewItemData& entry);
  void RecycleAll();
  Handle<ListViewItem> TakePooledItem();
  Handle<ListViewItem> MakeItem();
  void RefreshContentSize();
  float LeadingPadding() const { return isHorizontal ? padding.x : padding.y; }

  std::deque<Handle<ListViewItem>> pool;
  // The slots of `usedItems`.
  std::unordered_set<int> usedDatas;
  // Making an object is dear, so these indexes get theirs one a frame.
  std::deque<int> delayItemCreateQueue;
  bool isAwaken = false;
  bool shouldUpdateContentSize = false;
};

}  // namespace fenmo
