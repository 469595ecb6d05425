#pragma once

#include "ui/lists/list_view.h"

namespace fenmo {

// A recycling list whose items differ in size. An entry counts as large as the template until it gets an
// item, which is then laid out and measured; the later entries shift to make room.
class DListView final : public ListView {
 public:
  void AddData(ListViewItemData& entry) override;
  // The later entries keep their places until the next reload.
  void RemoveData(int index) override;
  void ScrollTo(int index) override;

  void OnLateFrame() override;

 private:
  void UpdateContentSize() override;
  void UpdateData(int index) override;
  void PlaceItem(ListViewItem& item) override;
  int GetDataIndexFromOffsetInternal(float offset) const override;
  Handle<ListViewItemData> GetData(int index) override { return EntryAt(index); }
  Handle<ListViewItem> GetItem(int index) override;

  void MeasureNewItems();
  void UpdateContentSizeDelta();
  float SizeOf(ListViewItemData& entry) const;

  // An item was bound since the last measurement.
  bool m_IsItemDirty = false;
};

}  // namespace fenmo
