#include "ui/install.h"

#include "ui/effects/install.h"
#include "ui/inputs/button_animation.h"
#include "ui/inputs/button_extension.h"
#include "ui/inputs/button_point_down.h"
#include "ui/inputs/my_drag.h"
#include "ui/inputs/on_slider.h"
#include "ui/inputs/ui_drag_event.h"
#include "ui/lists/d_list_view.h"
#include "ui/lists/grid_view.h"
#include "ui/lists/list_view_swipe_handler.h"
#include "ui/screen_adaptation.h"
#include "ui/widgets/loop_list.h"
#include "ui/widgets/page_view.h"
#include "ui/widgets/play_mode_scroll_controller.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/staraward.h"
#include "ui/widgets/ui_progress_bar.h"

namespace fenmo {

void InstallUi() {
  InstallEffects();
  // Input components.
  RegisterComponents<UIDragEvent, ButtonAnimation, ButtonExtension, ButtonPointDown, onSlider, MyDrag>();
  // List views.
  RegisterComponents<ListViewBase, ListView, DListView, GridView, ListViewInputHandler,
                     ListViewSwipeHandler>();
  // Other widgets.
  RegisterComponents<ScrollView, PageView, PageViewRect, PlayModeScrollController, LoopList>();
  RegisterComponents<UIProgressBar, staraward>();
  // Screen adaptation.
  RegisterComponents<FixScreenRatio, FixScreenRatioShare, UIStretchAdaptater, GetCanvasSize>();
}

}  // namespace fenmo
