#pragma once

#include "engine/core/signal.h"
#include "engine/render/geometry.h"
#include "engine/render/material.h"
#include "engine/render/shown.h"
#include "engine/scene/scene_object.h"

namespace fenmo {

class Camera;
class Mesh;

// Triangles, and how to draw them. What it points to must stay until the picture is finished; get the
// assets through Shown. Neighbours that differ only in geometry, transform and tint share a draw call.
struct DrawItem {
  const Geometry* geometry = nullptr;
  // Null when the geometry is in world space already.
  const Matrix4* toWorld = nullptr;
  // Multiplies the vertices' colours.
  Color32 tint;
  // Null for the default.
  Material* material = nullptr;
  // Takes the place of the material's "_MainTex".
  Texture* texture = nullptr;
  // Goes over the material's properties.
  const PropertyBlock* properties = nullptr;

  // For UI: the canvas's local-to-world matrix. Such items keep their order whatever their render queues.
  const Matrix4* canvas = nullptr;
  // In the local space of `canvas`. Nothing is drawn outside it.
  std::optional<Rect> clip;

  // In place of geometry: one part of a mesh, which stays on the device and takes a call of its own.
  Mesh* mesh = nullptr;
  int meshPart = 0;
};

using DrawList = std::vector<DrawItem>;

// A renderer or a canvas: something with a place in the draw order. Back to front, that goes by sorting
// layer, sorting order, render queue, distance from the camera, and last by who was enabled first.
class Drawable : public Component {
 public:
  // The enabled ones, oldest first.
  static const std::list<Drawable*>& All();

  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  // An unknown id or name gives the first sorting layer.
  int SortingLayerId() const;
  void SetSortingLayerId(int id);
  std::string_view SortingLayer() const;
  void SetSortingLayer(std::string_view name) { sortingLayer_ = name; }

  // Higher for the ones enabled later, so that what is new since a moment can be told apart.
  uint64_t EnableNumber() const { return enableNumber_; }

  // A null camera is the screen overlay, which is drawn after all cameras, with pixels for world units.
  // Unless overridden: by the cameras whose mask has the object's layer.
  virtual bool IsSeenBy(const Camera* camera) const;
  // Appends its items, back to front. It must neither change the scene nor run scripts.
  virtual void Draw(const Camera* camera, DrawList& list) = 0;

  // An override calls these too.
  void DeclareFields(Fields& field) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string sortingLayer_;
  int sortingOrder_ = 0;
  uint64_t enableNumber_ = 0;
  std::optional<std::list<Drawable*>::iterator> entry_;
};

// Raised before a picture that is asked for in the middle of a frame, for those who otherwise bring their
// meshes up to date in the frame's Canvases slot.
Signal<>& BeforeCapture();

}  // namespace fenmo
