#include "lua/bind.h"
#include "ui/install.h"
#include "ui/lists/d_list_view.h"
#include "ui/lists/grid_view.h"

namespace fenmo {
namespace {

void BindRecords() {
  lua::Class<ListViewItemData>("ListViewItemData")
      .New<>()
      .Field("dataIndex", &ListViewItemData::dataIndex)
      .Field("item", &ListViewItemData::item)
      .Field("cachedPosition", &ListViewItemData::cachedPosition)
      .Field("cachedItemSize", &ListViewItemData::cachedItemSize);
  lua::Class<ListViewItemBase>("ListViewItemBase")
      .Field("gameObject", &ListViewItemBase::gameObject)
      .Field("rectTransform", &ListViewItemBase::rectTransform)
      .Field("visible", &ListViewItemBase::visible);
  lua::Class<ListViewItem, ListViewItemBase>("ListViewItem").New<>().Field("data", &ListViewItem::data);
}

void BindBase() {
  lua::Class<ListViewBase, Component>("ListViewBase")
      .CallbackType("OnGetSizeDelegate")
      .Field("onSetupEvent", &ListViewBase::onSetupEvent)
      .Field("onWillRecycleEvent", &ListViewBase::onWillRecycleEvent)
      .Field("onInstantiatedEvent", &ListViewBase::onInstantiatedEvent)
      .Field("onBecameVisibleEvent", &ListViewBase::onBecameVisibleEvent)
      .Field("onBecameInvisibleEvent", &ListViewBase::onBecameInvisibleEvent)
      .Field("onGetItemSizeEvent", &ListViewBase::onGetItemSizeEvent)
      .Field("onStopAutoScroll", &ListViewBase::onStopAutoScroll)
      .Field("onViewSizeChanged", &ListViewBase::onViewSizeChanged)
      .Field("onScrolling", &ListViewBase::onScrolling)
      .Field("onItemPlaced", &ListViewBase::onItemPlaced)
      .Field("onReloadDatas", &ListViewBase::onReloadDatas)
      .Field("viewSize", &ListViewBase::viewSize)
      .Field("contentSize", &ListViewBase::contentSize)
      .Field("isViewDirty", &ListViewBase::isViewDirty)
      .Field("axisVector2", &ListViewBase::axisVector2)
      .Field("axis", &ListViewBase::axis)
      .Field("scrollOffset", &ListViewBase::scrollOffset)
      .Field("isHorizontal", &ListViewBase::isHorizontal)
      .Field("itemSpacing", &ListViewBase::itemSpacing)
      .Field("padding", &ListViewBase::padding)
      .Field("poolThreshold", &ListViewBase::poolThreshold)
      .Property("leftSide", &ListViewBase::LeftSide)
      .Property("rectTransform", &ListViewBase::GetRectTransform)
      .Property("normalizedOffset", &ListViewBase::NormalizedOffset);
}

std::pair<float, float> DataScrollOffset(ListView& list, int index) {
  auto [initialOffset, itemSize] = list.GetDataScrollOffset(index);
  return {initialOffset, itemSize};
}

std::pair<int, int> VisibleDataRange(ListView& list) {
  auto [first, last] = list.GetVisibleDataRange();
  return {first, last};
}

}  // namespace

void BindListViews() {
  BindRecords();
  BindBase();
  lua::Class<ListView, ListViewBase>("ListView")
      .Field("template", &ListView::template_)
      .List("datas", &ListView::datas)
      .List("usedItems", &ListView::usedItems)
      .Method("ReloadDatas", &ListView::ReloadDatas)
      .Method("AddData", &ListView::AddData)
      .Method("AddLuaData", &ListView::AddLuaData)
      .Method("RemoveData", &ListView::RemoveData)
      .Method("ClearDatas", &ListView::ClearDatas)
      .Method("GetDataScrollOffset", &DataScrollOffset)
      .Method("GetVisibleDataRange", &VisibleDataRange)
      .Method("ScrollTo", &ListView::ScrollTo);
  lua::Class<DListView, ListView>("DListView");
  lua::Class<GridView, ListView>("GridView")
      .Field("constraintCount", &GridView::constraintCount)
      .Field("constraintSpacing", &GridView::constraintSpacing)
      .Field("cellSize", &GridView::cellSize)
      .Method("GetOffsetFromIndex", &GridView::GetOffsetFromIndex);
}

}  // namespace fenmo
