#pragma once

#include "engine/scene/scene_object.h"
#include "ui/action.h"

namespace fenmo {

// An endless horizontal carousel. Its entries move together under a drag, coast, and then glide until
// the nearest stands at x = 0. Speeds are units a frame.
class PlayModeScrollController final : public Component {
 public:
  // A change takes effect with the next layout.
  std::vector<Handle<SceneObject>> GameEntrys;

  // `action` is told which entry, counted from 0, is to be centred.
  void InitView(int space, Action<int> action, Action<> onmoveend, Action<SceneObject*> onclick);
  void SetItemTouch(Action<> t) { touch = std::move(t); }
  // Makes the entries those of its children that are named "1" to "n".
  void AddItemByNum(int n, int centeridx);
  void SetBgDrag(SceneObject* bg);
  void SetCenterIdx(int idx);

  // Lays the entries out around the one that is being centred.
  void RefreshView();
  void CenterOn();
  void MoveEntrys(float delta);

  void DeclareFields(Fields& field) override;
  void OnStart() override { _isDraging = false; }
  void OnFrame() override;

 private:
  void RelayDragsOf(SceneObject& object);
  void DragEntrys(Vector2 delta);
  void DragEndEntrys() { _isDraging = false; }
  void Clicked(SceneObject* go) const;

  void UpdateEntrys();
  void Coast();
  void Glide();
  // Null for one that is gone or has not been laid out.
  Transform* PlacedEntry(int index) const;

  float MaxSpeed = 300;
  // With `_fudong`, the y of an entry at the centre and at the distance `_maxGameX`.
  float MaxY = -15;
  float MinY = -50;
  // Templates may carry these, but nothing reads them.
  float MaxS = 1;
  float MinS = 0.8f;
  int _distance = 200;
  bool _fudong = false;

  std::vector<Vector3> _initPos;
  Vector3 _offset;
  bool _isDraging = false;
  // -1 for none.
  int _centerOnIdx = -1;
  int64_t _maxGameX = 0;
  // The period of the wrap.
  int64_t _allDistance = 0;
  float _lastDelta = 0;

  Action<int> page;
  Action<SceneObject*> click;
  Action<> moveend;
  Action<> touch;
};

}  // namespace fenmo
