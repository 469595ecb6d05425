#include "lua/bind.h"
#include "ui/install.h"
#include "ui/widgets/loop_list.h"
#include "ui/widgets/page_view.h"
#include "ui/widgets/play_mode_scroll_controller.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/ui_progress_bar.h"

namespace fenmo {

void BindWidgets() {
  lua::Class<ScrollView, Component>("ScrollView")
      .CallbackType("DSetElement")
      .Field("SetElement", &ScrollView::SetElement)
      .Field("OnStartDrag", &ScrollView::OnStartDrag)
      .Field("Total", &ScrollView::Total)
      .Method("Initialize", &ScrollView::Initialize)
      .Method("UpdateRow", &ScrollView::UpdateRow)
      .Method("UpdateUI", &ScrollView::UpdateUI)
      .Method("OnBeginDrag", &ScrollView::OnBeginDrag)
      .Method("OnDrag", &ScrollView::OnDrag)
      .Method("OnEndDrag", &ScrollView::OnEndDrag)
      .Method("Hide", &ScrollView::Hide)
      .Method("Destroy", &ScrollView::Destroy);

  lua::Class<PageView, Component>("PageView")
      .Field("OnPageChanged", &PageView::OnPageChanged)
      .Field("IsOnDrag", &PageView::IsOnDrag)
      .Field("content", &PageView::content)
      .Method("OnBeginDrag", &PageView::OnBeginDrag)
      .Method("OnEndDrag", &PageView::OnEndDrag);

  lua::Class<PlayModeScrollController, Component>("PlayModeScrollController")
      .List("GameEntrys", &PlayModeScrollController::GameEntrys)
      .Method("InitView", &PlayModeScrollController::InitView)
      .Method("SetItemTouch", &PlayModeScrollController::SetItemTouch)
      .Method("AddItemByNum", &PlayModeScrollController::AddItemByNum)
      .Method("SetBgDrag", &PlayModeScrollController::SetBgDrag)
      .Method("SetCenterIdx", &PlayModeScrollController::SetCenterIdx);

  lua::Class<LoopList, Component>("LoopList")
      .Field("speed", &LoopList::speed)
      .Field("time", &LoopList::time)
      .Field("changde_value", &LoopList::changde_value)
      .Method("Run", &LoopList::Run)
      .Method("RunCheck", &LoopList::RunCheck)
      .Method("ResetStataus", &LoopList::ResetStataus)
      .Method("ResetPosition", &LoopList::ResetPosition);

  lua::Class<UIProgressBar, Component>("UIProgressBar")
      .Property("fillAmount", &UIProgressBar::FillAmount, &UIProgressBar::SetFillAmount)
      .Field("progressType", &UIProgressBar::progressType);
  lua::Enum<UIProgressBar::ProgressType>("UIProgressBar.ProgressType");
}

}  // namespace fenmo
