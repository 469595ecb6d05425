/*
 * Turns the frame's pointer and key state into calls on the scene's handlers. Process serves the
 * selected object, then the fingers and, off mobile, the mouse buttons. For each pointer, Track
 * refreshes its record, Hover sends enter and exit, and Follow leads on to Press, Drag or Release.
 * The record carries the targets found at the press through to the release, so later steps work
 * with those and not with whatever lies under the pointer by then.
 */
#include "engine/input/event_system.h"

#include <algorithm>

#include "engine/input/dispatch.h"
#include "engine/platform/platform.h"
#include "engine/scene/fields.h"

namespace fenmo {
namespace {

// In the order of enabling. When the front one is disabled, the next takes over.
std::vector<EventSystem*> enabledSystems;

// Left is -1, Right -2 and Middle -3, so ProcessTouches, which drops only numbers from 0 up,
// leaves them alone.
int IdOf(MouseButton button) { return -1 - static_cast<int>(button); }

bool Lists(const std::vector<Handle<SceneObject>>& objects, const Handle<SceneObject>& object) {
  return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

EventSystem* EventSystem::Current() { return enabledSystems.empty() ? nullptr : enabledSystems.front(); }

void EventSystem::DeclareFields(Fields& field) { field("dragThreshold", dragThreshold_); }
void EventSystem::OnEnable() { enabledSystems.push_back(this); }
void EventSystem::OnDisable() { std::erase(enabledSystems, this); }

bool EventSystem::IsPointerOverUI() const {
  const auto& touches = Input::Touches();
  if (touches.empty() && Platform().IsMobile()) return false;
  auto pointer = pointers_.find(touches.empty() ? IdOf(MouseButton::Left) : touches.front().finger);
  if (pointer == pointers_.end()) return false;
  const PointerData& data = *pointer->second.data;
  return data.hit.object || IsCovered(data.position);
}

void EventSystem::Select(SceneObject* object) {
  if (selected_ == object) return;
  // The exchange happens before the call, so Selected already gives the new object inside
  // OnDeselect.
  Deliver(std::exchange(selected_, object), &SelectHandler::OnDeselect);
  // Unless a handler has chosen otherwise meanwhile.
  if (selected_ == object) Deliver(selected_, &SelectHandler::OnSelect);
}

void EventSystem::Process() {
  // Keys first: all of this frame's were typed before its press.
  Deliver(selected_, &SelectHandler::OnUpdateSelected);
  ProcessTouches();
  if (!Platform().IsMobile()) ProcessMouse();
}

void EventSystem::ProcessMouse() {
  std::optional<Vector2> position = Input::MousePosition();
  // With the mouse outside the window nothing is hit, which ends the hover.
  PointerHit hit = position ? CastPointer(*position) : PointerHit();
  for (MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
    Pointer& pointer = Track(IdOf(button), position.value_or(Input::PointerPosition()), hit);
    PointerData& data = *pointer.data;
    data.button = button;
    // The three buttons share one position, so only one of them hovers and scrolls; otherwise each
    // event would come three times.
    if (button == MouseButton::Left) {
      Hover(pointer, hit.object.Get());
      data.scrollDelta = Input::WheelDelta();
      if (data.scrollDelta != Vector2()) {
        Deliver(FindHandler<ScrollHandler>(hit.object), &ScrollHandler::OnScroll, data);
      }
    }
    Follow(data, Input::StateOf(button));
  }
}

void EventSystem::ProcessTouches() {
  const auto& touches = Input::Touches();
  std::erase_if(pointers_, [&](const auto& entry) {
    return entry.first >= 0 && std::ranges::count(touches, entry.first, &Input::Touch::finger) == 0;
  });
  for (const Input::Touch& touch : touches) {
    Pointer& pointer = Track(touch.finger, touch.position, CastPointer(touch.position));
    // A finger that lands has not travelled from where its number was last used.
    if (touch.state.pressed) pointer.data->delta = {};
    Hover(pointer, pointer.data->hit.object.Get());
    Follow(*pointer.data, touch.state);
    // A lifted finger hovers over nothing, but its exit waits until the release and click are
    // delivered.
    if (touch.state.released) Hover(pointer, nullptr);
  }
}

EventSystem::Pointer& EventSystem::Track(int id, Vector2 position, const PointerHit& hit) {
  Pointer& pointer = pointers_[id];
  // A new record starts at the current position, so its first delta is zero.
  if (!pointer.data) {
    pointer.data = std::make_shared<PointerData>();
    pointer.data->pointerId = id;
    pointer.data->position = position;
  }
  pointer.data->delta = position - std::exchange(pointer.data->position, position);
  pointer.data->hit = hit;
  return pointer;
}

void EventSystem::Hover(Pointer& pointer, SceneObject* object) {
  // The front of the list is the object itself, so an unchanged front means an unchanged target
  // and nothing to send.
  if (pointer.hovered.empty() ? !object : object && pointer.hovered.front() == object) return;
  std::vector<Handle<SceneObject>> now;
  for (Transform* node = object ? &object->GetTransform() : nullptr; node; node = node->Parent()) {
    now.emplace_back(node->Owner());
  }
  std::vector<Handle<SceneObject>> before = std::exchange(pointer.hovered, now);
  for (const auto& each : before) {
    // Moving from one child to its sibling sends an exit to the first and an enter to the second,
    // but nothing to their common parent, which is in both lists.
    if (!Lists(now, each)) Deliver(each, &HoverHandler::OnPointerExit, *pointer.data);
  }
  for (const auto& each : now) {
    if (!Lists(before, each)) Deliver(each, &HoverHandler::OnPointerEnter, *pointer.data);
  }
}

void EventSystem::Follow(PointerData& pointer, Input::Switch state) {
  if (state.pressed) return Press(pointer);
  // A release passes through Drag first, so movement in that last frame still counts.
  if (state.held || state.released) Drag(pointer);
  if (state.released) Release(pointer);
}

void EventSystem::Press(PointerData& pointer) {
  const Handle<SceneObject> object = pointer.hit.object;
  pointer.pressPosition = pointer.position;
  pointer.pressHit = pointer.hit;
  pointer.dragging = false;
  // Set before OnInitializePotentialDrag is delivered, so a handler can clear it there and drag
  // from the first movement.
  pointer.useDragThreshold = true;
  // Each target is sought on its own, so a button can take the press while the list around it
  // takes the drag.
  pointer.pressTarget = FindHandler<PressHandler>(object);
  pointer.clickTarget = FindHandler<ClickHandler>(object);
  pointer.dragTarget = FindHandler<DragHandler>(object);

  if (pointer.button == MouseButton::Left) Select(FindHandler<SelectHandler>(object));
  Deliver(pointer.pressTarget, &PressHandler::OnPointerDown, pointer);
  Deliver(pointer.dragTarget, &DragHandler::OnInitializePotentialDrag, pointer);
}

void EventSystem::Drag(PointerData& pointer) const {
  if (!pointer.dragTarget || pointer.delta == Vector2()) return;
  if (!pointer.dragging) {
    // The straight distance from the press, not the path. At a threshold of 10, an offset of (6,
    // 8) begins a drag and (6, 7) does not.
    float travelled = glm::distance(pointer.position, pointer.pressPosition);
    if (pointer.useDragThreshold && travelled < dragThreshold_) return;
    pointer.dragging = true;
    Deliver(pointer.dragTarget, &DragHandler::OnBeginDrag, pointer);
    // A list that scrolls takes the gesture away from the button inside it.
    if (pointer.clickTarget != pointer.dragTarget) pointer.clickTarget = nullptr;
    if (pointer.pressTarget != pointer.dragTarget) {
      // The target is cleared here, so Release does not send a second OnPointerUp.
      Deliver(std::exchange(pointer.pressTarget, nullptr), &PressHandler::OnPointerUp, pointer);
    }
  }
  Deliver(pointer.dragTarget, &DragHandler::OnDrag, pointer);
}

void EventSystem::Release(PointerData& pointer) {
  Deliver(pointer.pressTarget, &PressHandler::OnPointerUp, pointer);
  // Handlers are compared, not the objects hit, so sliding from a button's label to its icon still
  // clicks. Two empty targets match too, but Deliver then does nothing.
  if (pointer.clickTarget == FindHandler<ClickHandler>(pointer.hit.object)) {
    Deliver(pointer.clickTarget, &ClickHandler::OnPointerClick, pointer);
  }
  if (pointer.dragging) {
    Deliver(FindHandler<DropHandler>(pointer.hit.object), &DropHandler::OnDrop, pointer);
    Deliver(pointer.dragTarget, &DragHandler::OnEndDrag, pointer);
  }
  // Cleared last, so the handlers above can still read the drag and its targets.
  pointer.dragging = false;
  pointer.pressTarget = pointer.clickTarget = pointer.dragTarget = nullptr;
}

}  // namespace fenmo
