#include "engine/toolkit/install.h"

#include "engine/scene/frame.h"
#include "engine/toolkit/canvas.h"
#include "engine/toolkit/canvas_group.h"
#include "engine/toolkit/canvas_scaler.h"
#include "engine/toolkit/canvas_update.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/raw_image.h"
#include "engine/toolkit/rect_mask.h"
#include "engine/toolkit/skeleton_graphic.h"
#include "engine/toolkit/text.h"

namespace fenmo {

void InstallToolkit() {
  RegisterComponents<Canvas, CanvasScaler, CanvasGroup, RectMask>();
  RegisterComponents<Graphic, Image, RawImage, SkeletonGraphic, Text>();

  AddPointerCaster(Canvas::HitAt);
  AddFrameSystem(Phase::Layout, UpdateCanvases);
  BeforeCapture().Add(UpdateCanvases);
}

}  // namespace fenmo
