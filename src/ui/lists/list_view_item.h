#pragma once

#include "engine/scene/scene_object.h"

// The two halves of a list view's row. They point at each other while they are bound.
namespace fenmo {

// The objects that show an entry. Its list owns it.
struct ListViewItemBase : Object {
  Handle<SceneObject> gameObject;
  Handle<RectTransform> rectTransform;
  bool visible = false;

 protected:
  ListViewItemBase() = default;
};

// One entry of a list. The scripts make it.
struct ListViewItemData : Object {
  // Its place in the list when it was added or last given an item.
  int dataIndex = 0;
  Handle<ListViewItemBase> item;
  // Along the axis, from the start of the content. Only DListView keeps these.
  float cachedPosition = 0;
  float cachedItemSize = 0;
};

struct ListViewItem : ListViewItemBase {
  Handle<ListViewItemData> data;
  // The place in the list that it was bound for; -1 once it is on its way back to the pool.
  int slot = -1;
};

}  // namespace fenmo
