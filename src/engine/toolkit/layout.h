#pragma once

#include "engine/scene/scene_object.h"

// Automatic layout. A layout is rebuilt only after something in it has changed: at the end of that frame,
// widths first and then heights, since a text's height follows from its width. An axis is 0 for x and
// 1 for y. Main thread only.
namespace fenmo {

// What the group, text or picture on the object asks for; its present length when there is none.
float PreferredLengthOf(const RectTransform& rect, int axis);

// What the rectangle prefers, or how it arranges its children, has changed. Cheap outside a layout.
void MarkLayoutDirty(RectTransform& rect);

// Does now what would wait for the end of the frame. Does nothing from inside a rebuild.
void RebuildDirtyLayouts();
void RebuildLayoutNow(RectTransform& rect);

// How many layouts have been rebuilt since start-up.
int64_t LayoutRebuildCount();

}  // namespace fenmo
