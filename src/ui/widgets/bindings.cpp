/*
 * Registers five widget classes and one enum for the Lua scripts, with help text. A chain opens
 * with the C++ type, its base and its script name; the calls after it tie script names to members,
 * and a Doc describes the entry just before it, the first one the class itself. A new entry
 * therefore goes after the Doc of its predecessor, not between the two. The quoted names are what
 * scripts write, so a C++ member can be renamed while its string stays.
 */
#include "lua/bind.h"
#include "ui/install.h"
#include "ui/widgets/loop_list.h"
#include "ui/widgets/page_view.h"
#include "ui/widgets/play_mode_scroll_controller.h"
#include "ui/widgets/scroll_view.h"
#include "ui/widgets/ui_progress_bar.h"

namespace fenmo {

// Members that a class declares in DeclareFields but that have no entry here, such as Direction
// and Spacing of ScrollView or MaxSpeed of the carousel, are not reachable through these bindings.
void BindWidgets() {
  // Initialize fills the first cells before it returns, which is why Total and SetElement have to
  // be there by then. SetElement runs when a copy is taken into use, not when a cell already in
  // use is put back in its place. A script that changes the data of a visible element therefore
  // gets no call from UpdateRow; Initialize, which hides the cells first, brings fresh calls.
  lua::Class<ScrollView, Component>("ScrollView")
      .Doc(
          "A pooled grid of Total elements, numbered from 1, in rows of as many columns as fit its width. "
          "It keeps copies of its template only for the rows around the window, has the scripts fill each "
          "copy as it comes into use, and moves its content by drags, with inertia and, vertically, a "
          "bounce back into bounds.")
      .CallbackType("DSetElement")
      .Doc("makes the type of SetElement from a function; any function already is one")
      .Field("SetElement", &ScrollView::SetElement)
      .Doc("function(cell, number): fill the cell's transform for that element")
      .Field("OnStartDrag", &ScrollView::OnStartDrag)
      .Doc("function(), when a drag begins")
      .Field("Total", &ScrollView::Total)
      .Doc("the number of elements; after a change, UpdateRow")
      .Method("Initialize", &ScrollView::Initialize)
      .Doc(
          "measures the view and shows the elements from the top, the content back at its start; set Total "
          "and SetElement first; an error when it has no content, for want of a template or because its "
          "object was never active")
      .Method("UpdateRow", &ScrollView::UpdateRow)
      .Doc("takes the bounds of scrolling from Total; new elements show at the next movement")
      .Method("UpdateUI", &ScrollView::UpdateUI)
      .Doc("does nothing")
      .Method("OnBeginDrag", &ScrollView::OnBeginDrag)
      .Doc("the event system calls it when a drag begins; it calls OnStartDrag")
      .Method("OnDrag", &ScrollView::OnDrag)
      .Doc("the event system calls it at each movement of a drag; it moves the content along Direction")
      .Method("OnEndDrag", &ScrollView::OnEndDrag)
      .Doc("the event system calls it when a drag ends; the content coasts on with the last movement")
      .Method("Hide", &ScrollView::Hide)
      .Doc("hides every cell and gives it back to the pool, ready for a later Initialize")
      .Method("Destroy", &ScrollView::Destroy)
      .Doc("destroys every copy of the template, in use or pooled; destroying the view calls it");

  // A script sees IsOnDrag(false) before OnPageChanged, because OnEndDrag raises the first itself
  // and leaves the page turn to a later OnFrame. The current page has no entry of its own: it
  // starts at 0, and OnPageChanged reports the changes. A content set after OnStart has no effect
  // on the spacing, which is computed there once.
  lua::Class<PageView, Component>("PageView")
      .Doc(
          "Turns the horizontal scroll rect of its object into pages, one for each child of its content. A "
          "drag over at least half of the whole range turns one page; any other snaps back.")
      .Field("OnPageChanged", &PageView::OnPageChanged)
      .Doc("function(index), with the new page, counted from 0, after a drag that turned one")
      .Field("IsOnDrag", &PageView::IsOnDrag)
      .Doc("function(dragging): true when a drag begins, false when it ends")
      .Field("content", &PageView::content)
      .Doc(
          "whose children, counted when the pager starts, space the pages; without it the scroll rect's "
          "content serves")
      .Method("OnBeginDrag", &PageView::OnBeginDrag)
      .Doc("the event system calls it when a drag begins; it calls IsOnDrag")
      .Method("OnEndDrag", &PageView::OnEndDrag)
      .Doc(
          "the event system calls it when a drag ends; it calls IsOnDrag, and the page turns or snaps back "
          "in the frames after");

  // The function that takes an index can be called while InitView is still running, since the
  // layout ends by choosing the nearest entry. AddItemByNum calls it twice when it finds entries:
  // for that nearest one, then for the requested one.
  lua::Class<PlayModeScrollController, Component>("PlayModeScrollController")
      .Doc(
          "An endless horizontal carousel. Its entries move together under a drag, wrap from one end to the "
          "other, coast, and then glide until the nearest stands at x = 0. Speeds are units a frame.")
      .List("GameEntrys", &PlayModeScrollController::GameEntrys)
      .Doc(
          "the live list of the entries, in order; a change takes effect at the next InitView or "
          "AddItemByNum")
      .Method("InitView", &PlayModeScrollController::InitView)
      .Doc(
          "takes the spacing and three functions: function(index), told of each entry chosen to be centred, "
          "counted from 0; function(), told when a glide has centred it; function(entry), told of a click "
          "outside a drag. Then it lays the entries out around the one being centred")
      .Method("SetItemTouch", &PlayModeScrollController::SetItemTouch)
      .Doc("function(), called at each movement of a drag")
      .Method("AddItemByNum", &PlayModeScrollController::AddItemByNum)
      .Doc(
          "makes the entries its children named 1 to n, lays them out, then glides the entry of the second "
          "number, counted from 0, to the centre")
      .Method("SetBgDrag", &PlayModeScrollController::SetBgDrag)
      .Doc("has drags on that object move the carousel too")
      .Method("SetCenterIdx", &PlayModeScrollController::SetCenterIdx)
      .Doc(
          "glides the entry of that index, counted from 0, to the centre, and tells the function of "
          "InitView");

  // The fall is counted in frames and the delay in seconds, so how far a reel spins before the
  // arming depends on the frame rate. changde_value counts modulo the number of children: with 3
  // of them the default 4 puts the chosen one 1 step up. Run first ends a spin in progress, whose
  // function is then not called.
  lua::Class<LoopList, Component>("LoopList")
      .Doc(
          "One reel of a slot machine. Its children, named 0, 1 and so on and laid out downward, are "
          "mirrored upward when it starts; spinning, they fall and return to the top until the chosen one "
          "lands on the origin. A reel with other children, or asked for one that it lacks, logs an error "
          "and stands still.")
      .Field("speed", &LoopList::speed)
      .Doc("the fall, in units a frame")
      .Field("time", &LoopList::time)
      .Doc("the seconds of game time before the landing is armed; Run sets it to its delay")
      .Field("changde_value", &LoopList::changde_value)
      .Doc("how many steps above the origin the arming puts the chosen child, so how long it still spins")
      .Method("Run", &LoopList::Run)
      .Doc(
          "spins until the child of that index lands, then calls the function; the landing is armed after "
          "the delay in seconds, or with a delay of 0 by RunCheck only")
      .Method("RunCheck", &LoopList::RunCheck)
      .Doc(
          "arms the landing now: the children are laid out afresh with the chosen one changde_value steps "
          "up")
      .Method("ResetStataus", &LoopList::ResetStataus)
      .Doc("stops the spin where it is, and any delay, without a call")
      .Method("ResetPosition", &LoopList::ResetPosition)
      .Doc("puts every child back where it was after the start");

  // The share is a property because a write has to pass through SetFillAmount to resize the
  // rectangle. progressType is a plain field, so setting it alone resizes nothing.
  lua::Class<UIProgressBar, Component>("UIProgressBar")
      .Doc(
          "Sizes its own rectangle to a share of the full width or height that its template gives (0 for one "
          "that a script adds). It counts as full at first, but leaves the rectangle alone until the share "
          "changes.")
      .Property("fillAmount", &UIProgressBar::FillAmount, &UIProgressBar::SetFillAmount)
      .Doc("the share, clamped to 0..1; setting another one resizes the rectangle along progressType")
      .Field("progressType", &UIProgressBar::progressType)
      .Doc("the side that the share sizes, read at the next change of fillAmount");
  // The dotted name sets the enum beside its class, as in C++.
  lua::Enum<UIProgressBar::ProgressType>("UIProgressBar.ProgressType",
                                         "Which side of a UIProgressBar its share sizes.");
}

}  // namespace fenmo
