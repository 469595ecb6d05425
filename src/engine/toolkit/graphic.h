#pragma once

#include "engine/core/signal.h"
#include "engine/render/material.h"
#include "engine/toolkit/mesh_builder.h"
#include "engine/toolkit/ui_behaviour.h"

namespace fenmo {

class Canvas;

// Something that a canvas draws and the pointer can hit: by itself, a rectangle of one colour. It keeps its
// mesh from frame to frame; moving, fading by a group and tinting leave that as it is.
class Graphic : public UiBehaviour {
 public:
  // Raised by an enabled graphic whose preferred size may have changed, and on enabling and disabling.
  static Signal<Graphic&>& PreferredSizeChanged();
  // Raised on enabling.
  static Signal<Graphic&>& Enabling();

  // Rebuilds the meshes that were marked. Those marked while it runs wait for the next call.
  static void RebuildDirtyMeshes();
  // Since start-up.
  static int64_t RebuildCount();

  // Whether the pointer can hit it.
  bool raycastTarget = true;

  Color GetColor() const { return color_; }
  void SetColor(const Color& color) { Change(color_, color); }
  // Multiplies the finished mesh. It is for a control to show its state, and no template field.
  Color Tint() const { return ToColor(tint_); }
  void SetTint(const Color& tint) { tint_ = ToColor32(tint); }

  // Shared, not a copy. None stands for the default.
  const Handle<Material>& GetMaterial() const { return material_; }
  void SetMaterial(Handle<Material> material) { material_ = std::move(material); }
  // What the mesh is drawn with; null for plain colour.
  virtual Texture* MainTexture() const { return nullptr; }
  // False for one that only takes the pointer.
  virtual bool DrawsAnything() const { return true; }

  // The nearest one on or above its object, or null.
  Canvas* GetCanvas() const;

  // The room that the content asks for. The height is for the rectangle's present width.
  virtual float PreferredWidth() const { return 0; }
  virtual float PreferredHeight() const { return 0; }
  // Gives the rectangle the preferred size.
  void SetNativeSize();

  // As of the last rebuild.
  const MeshBuilder& GetMesh() const { return mesh_; }
  // Has the mesh rebuilt before the frame is drawn.
  void SetVerticesDirty();
  // The same, and tells the layout.
  void SetAllDirty();

  // Fills the empty mesh.
  virtual void OnPopulateMesh(MeshBuilder& mesh);

  // An override calls these too.
  void DeclareFields(Fields& field) override;
  void OnCreate() override { GetTransform().EnsureRect(); }
  void OnEnable() override;
  void OnDisable() override { PreferredSizeChanged()(*this); }
  void OnRectChanged() override { SetVerticesDirty(); }
  void OnFieldsAnimated() override { SetAllDirty(); }

 protected:
  // For the setters of what shows in the mesh, and of what also bears on the preferred size.
  template <class T>
  void Change(T& setting, const T& value) {
    if (!(std::exchange(setting, value) == value)) SetVerticesDirty();
  }
  template <class T>
  void ChangeContent(T& setting, const T& value) {
    if (!(std::exchange(setting, value) == value)) SetAllDirty();
  }

 private:
  friend class GraphicList;

  void RebuildMesh();

  Color color_;
  Color32 tint_;
  Handle<Material> material_;
  MeshBuilder mesh_;
  // Around the mesh, in local space.
  Rect meshBounds_;
  bool dirty_ = false;
};

}  // namespace fenmo
