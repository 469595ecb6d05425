/*
 * Plugs the toolkit into the engine: registers its components, then hangs its work on signals, the
 * pointer and frame slots. UpdateCanvases serves twice, in its frame slot and before a capture.
 */
#include "engine/toolkit/install.h"

#include "engine/scene/frame.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/canvas_group.h"
#include "engine/toolkit/canvas_scaler.h"
#include "engine/toolkit/canvas_update.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/input_field.h"
#include "engine/toolkit/layout_group.h"
#include "engine/toolkit/raw_image.h"
#include "engine/toolkit/rect_mask.h"
#include "engine/toolkit/scroll_rect.h"
#include "engine/toolkit/skeleton_graphic.h"
#include "engine/toolkit/slider.h"
#include "engine/toolkit/stray_graphics.h"
#include "engine/toolkit/text.h"
#include "engine/toolkit/toggle.h"

namespace fenmo {

void InstallToolkit() {
  RegisterComponents<Canvas, CanvasScaler, CanvasGroup, RectMask>();
  RegisterComponents<Graphic, Image, RawImage, SkeletonGraphic, Text>();
  RegisterComponents<Selectable, Button, Toggle, Slider, InputField, ScrollRect>();
  RegisterComponents<LayoutGroup, HorizontalLayoutGroup, VerticalLayoutGroup, ContentSizeFitter>();

  // Graphic only raises the signal; this listener is what turns a changed preferred size into a
  // pending layout, which UpdateCanvases settles before it rebuilds meshes.
  Graphic::PreferredSizeChanged().Add([](Graphic& graphic) { MarkLayoutDirty(graphic.GetTransform()); });
  AddPointerCaster(Canvas::HitAt);
  FillFrameSlot(FrameSlot::Canvases, UpdateCanvases);
  WatchEnabledGraphics();
  FillFrameSlot(FrameSlot::StrayGraphics, WarnOfStrayGraphics);
  // A capture thus includes changes made since the frame's own update.
  BeforeCapture().Add(UpdateCanvases);
}

}  // namespace fenmo
