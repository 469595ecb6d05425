#pragma once

#include "engine/render/drawable.h"
#include "engine/render/drawing.h"
#include "engine/render/gpu/gpu_mesh.h"

namespace fenmo {

// Turns items into draw calls, joining neighbours wherever it can. It needs the graphics context.
class Painter {
 public:
  // Null is the window.
  void SetTarget(RenderTexture* target);
  // In the target's pixels.
  void SetView(const Rect& viewport, const Matrix4& worldToClip);
  void ClearColor(const Color& color);
  void ClearDepth();

  // The item must have a material, and stay until the next Flush.
  void Paint(const DrawItem& item);
  void Flush();

  DrawStatistics statistics;

 private:
  void Append(const DrawItem& item);
  void Call(const DrawItem& item, const GpuMesh& mesh, Mesh::Part part);
  Rect VisibleArea(const DrawItem& item) const;

  Rect viewport_;
  Matrix4 worldToClip_;
  // The first of the items in the batch, whose look they all share.
  const DrawItem* leader_ = nullptr;
  Geometry batch_;
  GpuMesh stream_;
};

}  // namespace fenmo
