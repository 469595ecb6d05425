/*
 * Moves a ring of entries sideways by adding one shared _offset to their positions in _initPos and
 * wrapping the result by the period. RefreshView makes that layout and points the entries' drag
 * and click relays at this object. A drag feeds MoveEntrys; after it, OnFrame runs Coast until
 * _lastDelta is used up, CenterOn picks an entry, and Glide brings it to x = 0 and raises moveend.
 * _centerOnIdx holds the entry being centred, and -1 once it has arrived.
 */
#include "ui/widgets/play_mode_scroll_controller.h"

#include <cmath>
#include <map>

#include "base/numbers.h"
#include "engine/scene/fields.h"
#include "ui/inputs/ui_drag_event.h"

namespace fenmo {
namespace {

// Coasting sheds 1 a frame, so this also bounds it to 50 frames and 49 + 48 + ... + 1 = 1225
// units.
constexpr float fastestCoast = 50;
constexpr float glideSpeed = 10;

float Limited(float value, float limit) { return std::max(-limit, std::min(value, limit)); }

}  // namespace

void PlayModeScrollController::DeclareFields(Fields& field) {
  field("GameEntrys", GameEntrys);
  field("MaxSpeed", MaxSpeed);
  field("MaxY", MaxY);
  field("MinY", MinY);
  field("MaxS", MaxS);
  field("MinS", MinS);
  field("_distance", _distance);
  field("_fudong", _fudong);
}

void PlayModeScrollController::InitView(int space, Action<int> action, Action<> onmoveend,
                                        Action<SceneObject*> onclick) {
  _distance = space;
  page = std::move(action);
  moveend = std::move(onmoveend);
  click = std::move(onclick);
  RefreshView();
}

void PlayModeScrollController::AddItemByNum(int n, int centeridx) {
  // By child rather than by number, which may be huge.
  std::map<int, SceneObject*> numbered;
  for (const Transform* child : GetTransform().Children()) {
    int number = ParseNumber<int>(child->Name()).value_or(0);
    // Names such as "01" are refused. The map puts "10" after "2" and keeps the first of two
    // children with one number. Gaps close up: "1" and "3" become entries 0 and 1.
    if (number >= 1 && number <= n && !child->Name().starts_with('0'))
      numbered.emplace(number, &child->Owner());
  }
  GameEntrys.clear();
  for (auto [number, entry] : numbered) GameEntrys.emplace_back(entry);
  RefreshView();
  // Comes after RefreshView, whose own CenterOn would otherwise replace the requested entry.
  SetCenterIdx(centeridx);
}

void PlayModeScrollController::SetBgDrag(SceneObject* bg) {
  if (bg) RelayDragsOf(*bg);
}

void PlayModeScrollController::SetCenterIdx(int idx) {
  _centerOnIdx = idx;
  Raise(page, idx);
}

// The relays may outlive the carousel.
void PlayModeScrollController::RelayDragsOf(SceneObject& object) {
  UIDragEvent& relay = UIDragEvent::Get(object);
  relay.OnDrags = [self = Handle(this)](SceneObject*, Vector2 delta) {
    if (self) self->DragEntrys(delta);
  };
  relay.OnDragend = [self = Handle(this)](SceneObject*) {
    if (self) self->DragEndEntrys();
  };
}

void PlayModeScrollController::RefreshView() {
  _maxGameX = int64_t{_distance} * _centerOnIdx;
  _allDistance = _distance * std::ssize(GameEntrys);
  // Sized before the loop, because PlacedEntry refuses an index beyond _initPos. An entry that is
  // gone keeps its zero here, so the others stay aligned with GameEntrys.
  _initPos.assign(GameEntrys.size(), {});
  for (int i = 0; i < std::ssize(GameEntrys); ++i) {
    Transform* entry = PlacedEntry(i);
    if (!entry) continue;
    _initPos[i] = {_distance * (int64_t{i} - _centerOnIdx), entry->LocalPosition().y, 0};
    entry->SetLocalPosition(_initPos[i]);
    RelayDragsOf(entry->Owner());
    UIDragEvent::Get(entry->Owner()).OnClick = [self = Handle(this)](SceneObject* go) {
      if (self) self->Clicked(go);
    };
  }
  CenterOn();
}

Transform* PlayModeScrollController::PlacedEntry(int index) const {
  bool known = index >= 0 && index < std::ssize(GameEntrys) && index < std::ssize(_initPos);
  return known && GameEntrys[index] ? &GameEntrys[index]->GetTransform() : nullptr;
}

void PlayModeScrollController::UpdateEntrys() {
  for (int i = 0; i < std::ssize(_initPos); ++i) {
    Transform* entry = PlacedEntry(i);
    if (!entry) continue;
    Vector3 position = _initPos[i] + _offset;
    // The period is halved as an integer, so an odd one wraps at its lower half.
    // NOLINTNEXTLINE(bugprone-integer-division)
    if (_allDistance != 0 && std::abs(position.x) > _allDistance / 2) {
      // Takes off the nearest whole number of periods: three entries 200 apart have a period of
      // 600, so x = 400 becomes -200.
      position.x -= std::nearbyint(position.x / _allDistance) * _allDistance;
    }
    // With a _maxGameX of 400, MaxY -15 and MinY -50, an entry at x = 200 gets y = -32.5. The test
    // for 0 avoids dividing by it.
    if (_fudong) position.y = _maxGameX == 0 ? MaxY : Lerp(MaxY, MinY, std::abs(position.x) / _maxGameX);
    entry->SetLocalPosition(position);
  }
}

void PlayModeScrollController::MoveEntrys(float delta) {
  _offset.x += Limited(delta, MaxSpeed);
  UpdateEntrys();
}

void PlayModeScrollController::DragEntrys(Vector2 delta) {
  // _isDraging stays false here, so a lone entry still takes clicks.
  if (GameEntrys.size() < 2) return;
  _isDraging = true;
  _lastDelta = Limited(delta.x, fastestCoast);
  MoveEntrys(delta.x);
  Raise(touch);
}

void PlayModeScrollController::Clicked(SceneObject* go) const {
  if (!_isDraging) Raise(click, go);
}

void PlayModeScrollController::CenterOn() {
  int nearest = -1;
  auto distance = [this](int index) { return std::abs(PlacedEntry(index)->LocalPosition().x); };
  for (int i = 0; i < std::ssize(GameEntrys); ++i) {
    // The comparison is strict, so on a tie the lower index wins.
    if (PlacedEntry(i) && (nearest < 0 || distance(i) < distance(nearest))) nearest = i;
  }
  if (nearest >= 0) SetCenterIdx(nearest);
}

void PlayModeScrollController::OnFrame() {
  if (_isDraging) return;
  _lastDelta != 0 ? Coast() : Glide();
}

void PlayModeScrollController::Coast() {
  _lastDelta -= std::copysign(1.f, _lastDelta);
  MoveEntrys(_lastDelta);
  if (std::abs(_lastDelta) >= 1) return;
  _lastDelta = 0;
  CenterOn();
}

void PlayModeScrollController::Glide() {
  const Transform* entry = PlacedEntry(_centerOnIdx);
  if (!entry) return;
  const float x = entry->LocalPosition().x;
  // From x = 25 the steps are 10, 10 and 5, and the fourth call finds 0.
  _offset.x -= Limited(x, glideSpeed);
  if (x == 0) {
    // Cleared before moveend is raised, as its function may choose the next entry.
    _centerOnIdx = -1;
    Raise(moveend);
  }
  UpdateEntrys();
}

}  // namespace fenmo
