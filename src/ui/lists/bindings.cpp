#include "lua/bind.h"
#include "ui/install.h"
#include "ui/lists/d_list_view.h"
#include "ui/lists/grid_view.h"

namespace fenmo {
namespace {

void BindRecords() {
  lua::Class<ListViewItemData>("ListViewItemData")
      .Doc(
          "One entry of a list view. The scripts make it and add it; the list binds an item to it while it "
          "is near the window.")
      .New<>()
      .Field("dataIndex", &ListViewItemData::dataIndex)
      .Doc(
          "its place in datas, counted from 0, when it was added or last given an item; after a removal the "
          "later entries keep their old one until they are given an item again")
      .Field("item", &ListViewItemData::item)
      .Doc("the objects that show it, or nil")
      .Field("cachedPosition", &ListViewItemData::cachedPosition)
      .Doc("DListView only: its start along the axis, from the start of the content")
      .Field("cachedItemSize", &ListViewItemData::cachedItemSize)
      .Doc("DListView only: its length along the axis, as last measured");
  lua::Class<ListViewItemBase>("ListViewItemBase")
      .Doc(
          "The objects that show an entry of a list view. The list owns them and moves them from entry to "
          "entry.")
      .Field("gameObject", &ListViewItemBase::gameObject)
      .Doc("the copy of the list's template")
      .Field("rectTransform", &ListViewItemBase::rectTransform)
      .Field("visible", &ListViewItemBase::visible)
      .Doc("whether it is in the window; an item recycled from the window keeps it set");
  lua::Class<ListViewItem, ListViewItemBase>("ListViewItem")
      .Doc("An item as ListView makes it.")
      .New<>()
      .Field("data", &ListViewItem::data)
      .Doc("the entry that it shows, or nil while it waits in the pool");
}

void BindBase() {
  lua::Class<ListViewBase, Component>("ListViewBase")
      .Doc(
          "The geometry and the events of a recycling list, which has objects only for the entries in and "
          "near its window. It reads no input: whatever moves scrollOffset makes it redraw in the late "
          "frame. An event may change the list, or destroy it.")
      .CallbackType("OnGetSizeDelegate")
      .Doc("makes the type of onGetItemSizeEvent from a function; any function already is one")
      .Field("onSetupEvent", &ListViewBase::onSetupEvent)
      .Doc("function(entry): an item has been bound to the entry; fill it")
      .Field("onWillRecycleEvent", &ListViewBase::onWillRecycleEvent)
      .Doc("function(entry): the entry's item is about to go back to the pool")
      .Field("onInstantiatedEvent", &ListViewBase::onInstantiatedEvent)
      .Doc("function(entry): a new object has been made from the template for it, before onSetupEvent")
      .Field("onBecameVisibleEvent", &ListViewBase::onBecameVisibleEvent)
      .Doc("function(entry): its item has come into the window")
      .Field("onBecameInvisibleEvent", &ListViewBase::onBecameInvisibleEvent)
      .Doc("function(entry): its item has left the window, and may stay bound")
      .Field("onGetItemSizeEvent", &ListViewBase::onGetItemSizeEvent)
      .Doc("DListView only: function(entry) gives the size of the entry's item, in place of its rectangle's")
      .Field("onStopAutoScroll", &ListViewBase::onStopAutoScroll)
      .Doc("function(), called by ScrollTo, even when the list does not move")
      .Field("onViewSizeChanged", &ListViewBase::onViewSizeChanged)
      .Doc("function(), called when viewSize changes")
      .Field("onScrolling", &ListViewBase::onScrolling)
      .Doc("function(), called in the late frame when scrollOffset has moved by more than 0.001")
      .Field("onItemPlaced", &ListViewBase::onItemPlaced)
      .Doc("function(rectTransform), called when a ListView has placed an item; not by DListView or GridView")
      .Field("onReloadDatas", &ListViewBase::onReloadDatas)
      .Doc("function(), called at the end of ReloadDatas")
      .Field("viewSize", &ListViewBase::viewSize)
      .Doc("the length of the list's rectangle along the axis")
      .Field("contentSize", &ListViewBase::contentSize)
      .Doc("the length of all the entries along the axis, with the spacing and padding")
      .Field("isViewDirty", &ListViewBase::isViewDirty)
      .Doc("when set, the list redraws in the next late frame")
      .Field("axisVector2", &ListViewBase::axisVector2)
      .Doc("from the view's centre toward its leading edge: (-1, 0) horizontally, (0, 1) vertically")
      .Field("axis", &ListViewBase::axis)
      .Doc("0 horizontally, 1 vertically; set from isHorizontal when the list is created")
      .Field("scrollOffset", &ListViewBase::scrollOffset)
      .Doc("0 at the start and negative toward the end")
      .Field("isHorizontal", &ListViewBase::isHorizontal)
      .Doc("read when the list is created")
      .Field("itemSpacing", &ListViewBase::itemSpacing)
      .Doc("the gap between items; in a GridView, between lines")
      .Field("padding", &ListViewBase::padding)
      .Doc(
          "the room at the two ends of the content; the leading one is x in a horizontal ListView and y in "
          "a vertical one, and always x in a GridView; a DListView has none")
      .Field("poolThreshold", &ListViewBase::poolThreshold)
      .Doc("how many items stay bound on each side of the window")
      .Property("leftSide", &ListViewBase::LeftSide)
      .Doc("where the leading edge lies, as an anchored position")
      .Property("rectTransform", &ListViewBase::GetRectTransform)
      .Property("normalizedOffset", &ListViewBase::NormalizedOffset)
      .Doc("0 at the start and 1 at the end; 0 when the content is as long as the view");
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
      .Doc(
          "A recycling list whose items are all as large as its template, which must be anchored and "
          "pivoted at its centre. Item objects are its children; they go to and from its pool and are never "
          "destroyed. Its methods count entries from 0.")
      .Field("template", &ListView::template_)
      .Doc("its size is read when the list is created; without one the list logs an error and stays unusable")
      .List("datas", &ListView::datas)
      .Doc("the live list of the entries, in their order, indexed from 1")
      .List("usedItems", &ListView::usedItems)
      .Doc("the live list of the items bound to entries, in the window or kept beside it")
      .Method("ReloadDatas", &ListView::ReloadDatas)
      .Doc(
          "sends every item back to the pool and redraws from the entries, with true from the start; an "
          "error is logged when the list has not been created")
      .Method("AddData", &ListView::AddData)
      .Doc("appends an entry; a ListView redraws only when scrollOffset moves or isViewDirty is set")
      .Method("AddLuaData", &ListView::AddLuaData)
      .Doc("appends a new empty entry")
      .Method("RemoveData", &ListView::RemoveData)
      .Doc(
          "removes the entry there, if any, and recycles its item; a ListView redraws only when "
          "scrollOffset moves or isViewDirty is set")
      .Method("ClearDatas", &ListView::ClearDatas)
      .Doc("removes every entry, recycles every item and scrolls to the start; destroying the list calls it")
      .Method("GetDataScrollOffset", &DataScrollOffset)
      .Doc(
          "the leading padding + index × (item length + itemSpacing), and the item length: the template's "
          "along the axis, or cellSize's in a GridView")
      .Method("GetVisibleDataRange", &VisibleDataRange)
      .Doc("the first and the last entry to show, clamped to the list")
      .Method("ScrollTo", &ListView::ScrollTo)
      .Doc(
          "brings the entry, clamped to the list, to the start as far as the content allows, then calls "
          "onStopAutoScroll; a GridView without entries does nothing");
  lua::Class<DListView, ListView>("DListView")
      .Doc(
          "A recycling list whose items differ in size. An entry counts as large as the template until it "
          "gets an item, which is laid out and measured at the end of the frame; the later entries shift "
          "to make room. AddData and RemoveData redraw at once; after a removal the list scrolls to the "
          "next entry, and the gap stays until ReloadDatas.");
  lua::Class<GridView, ListView>("GridView")
      .Doc(
          "A recycling list of cells in lines: rows when it scrolls vertically, columns when horizontally. "
          "AddData and RemoveData redraw at once, and after a removal the grid scrolls to the next entry.")
      .Field("constraintCount", &GridView::constraintCount)
      .Doc("the cells in a line; anything below 1 counts as 1")
      .Field("constraintSpacing", &GridView::constraintSpacing)
      .Doc("the gap between the cells of a line")
      .Field("cellSize", &GridView::cellSize)
      .Doc("read when the grid is created, in place of the template's size")
      .Method("GetOffsetFromIndex", &GridView::GetOffsetFromIndex)
      .Doc("the scrollOffset that brings the entry's line to the start");
}

}  // namespace fenmo
