#pragma once

#include "engine/input/handlers.h"
#include "engine/toolkit/padding.h"
#include "ui/action.h"

namespace fenmo {

enum class EDirection { Horizontal, Vertical };
FENMO_ENUM_NAMES(EDirection, Horizontal, Vertical)

// A grid of `Total` elements, numbered from 1, in rows of as many columns as fit. It keeps copies of its
// template only for the rows around the window, and has the scripts fill each copy as it comes into use.
class ScrollView final : public Component, public DragHandler {
 public:
  using DSetElement = Action<Transform*, int>;

  DSetElement SetElement;
  Action<> OnStartDrag;
  int Total = 0;

  // Measures the view and starts afresh from the top. Raises an Error when it was created without a template.
  void Initialize();
  // After a change of `Total`.
  void UpdateRow();
  void UpdateUI() {}
  // Gives every cell back to the pool.
  void Hide();
  // Destroys every cell, pooled or not.
  void Destroy();

  void OnBeginDrag(PointerData& pointer) override;
  void OnDrag(PointerData& pointer) override;
  void OnEndDrag(PointerData& pointer) override;

  void DeclareFields(Fields& field) override;
  void OnCreate() override;
  void OnFrame() override;
  void OnLateFrame() override;
  // It would not hear of the release.
  void OnDisable() override { m_bDraging = false; }
  void OnDestroy() override { Destroy(); }

 private:
  // A copy, with the element that it shows or last showed.
  struct Template {
    Handle<Transform> ts;
    int index = 0;
  };

  struct CacahePool {
    Handle<SceneObject> m_goTempalte;
    std::vector<Template> m_FreeList;

    // Inactive; for choice the one that last showed this element.
    Transform& Get(int index);
    void Free(const Template& copy);
    void Destroy();
  };

  void UpdatePosition(Vector2 pos);
  void CheckPosition();
  void ShowElement(int index);
  Vector3 GetPosByIndex(int index) const;
  int64_t FirstShowIndex() const;
  int64_t LastShowIndex() const { return FirstShowIndex() + m_ShowTotal + 2 * m_nColumn - 1; }
  Vector2 Pitch() const { return ElementSize + Spacing; }

  Handle<SceneObject> template_;
  Handle<SceneObject> goContent;
  Padding Offset;
  Vector2 ElementSize;
  Vector2 Spacing;
  EDirection Direction = EDirection::Horizontal;
  // How fast inertia and bounce die away, per second.
  float Smooth = 2.5f;
  // Unless 0, the content's x stays at this.
  float Content_x = 0;

  Vector2 m_ShowBound;
  Handle<RectTransform> m_rtContent;
  int m_nColumn = 1;
  int m_nRow = 0;
  int m_ShowTotal = 0;
  // The bounds of the content's position.
  Vector2 m_fMin, m_fMax;
  // The last movement of a drag, which goes on as inertia.
  Vector2 m_v2EndDetal;
  bool m_bDraging = false;
  CacahePool m_Pool;
  std::vector<Template> m_UseList;
};

}  // namespace fenmo
