/*
 * Makes pictures with one painter and one draw order, both reused. DrawScreen paints the cameras
 * and then the overlay; DrawWindow sends the result to the window, CaptureScreen to a texture that
 * it reads back. RenderCamera paints a single camera along the same path. BeginPicture has to come
 * first, as it provides the painter that the other steps use.
 */
#include "engine/render/drawing.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "base/error.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/draw_order.h"
#include "engine/render/gpu/painter.h"

namespace fenmo {
namespace {

// Kept from picture to picture for their buffers.
std::unique_ptr<Painter> painter;
// Gather overwrites it, so each pass must be painted before the next one is gathered.
DrawOrder order;

void BeginPicture() {
  RequireGraphicsContext();
  // Also makes a new painter for the first picture after ShutDownDrawing.
  if (!painter) painter = std::make_unique<Painter>();
  painter->statistics = {};
}

void PaintInOrder() {
  order.ForEach([](const DrawItem& item) { painter->Paint(item); });
  painter->Flush();
}

void DrawCamera(const Camera& camera, RenderTexture* screen) {
  order.Gather(&camera);
  // A null target stands for the window.
  painter->SetTarget(camera.targetTexture ? camera.targetTexture.Get() : screen);
  painter->SetView(camera.PixelRect(), camera.ViewToClip() * camera.WorldToView());
  if (camera.clearMode == ClearMode::Color) painter->ClearColor(camera.backgroundColor);
  if (camera.clearMode != ClearMode::Nothing) painter->ClearDepth();
  PaintInOrder();
}

void ViewWholeScreen(RenderTexture* screen) {
  // The overlay ignores z, however far from its plane a graphic has been moved.
  Vector2 size(Screen().width, Screen().height);
  Matrix4 pixelsToClip = glm::ortho(0.f, size.x, 0.f, size.y);
  // Every z now maps to clip depth 0, so no graphic is cut off by the near or far plane. x and y
  // are unaffected: on a 1280 by 720 screen, pixel (640, 360) goes to the centre, (0, 0).
  pixelsToClip[2][2] = 0;
  painter->SetTarget(screen);
  painter->SetView({0, 0, size.x, size.y}, pixelsToClip);
  painter->ClearDepth();
}

void DrawScreen(RenderTexture* screen, const Geometry& above) {
  BeginPicture();
  ViewWholeScreen(screen);
  // Black shows wherever no camera's viewport reaches, and under cameras that do not clear colour.
  painter->ClearColor({0, 0, 0, 1});

  // Textures first, so that the screen shows this frame's.
  std::vector<Camera*> cameras = Camera::All();
  for (const Camera* camera : cameras) {
    if (camera->targetTexture) DrawCamera(*camera, nullptr);
  }
  for (const Camera* camera : cameras) {
    if (!camera->targetTexture) DrawCamera(*camera, screen);
  }

  DrawList top;
  TopLayer()(top);
  // Added after the signal's items, which keeps `above` the very last thing drawn.
  top.push_back({.geometry = &above});
  order.Gather(nullptr);
  order.PutOnTop(top);
  // The cameras have changed the target and the view, so both are set again. This also clears
  // their depth, which could otherwise hide the overlay.
  ViewWholeScreen(screen);
  PaintInOrder();
}

}  // namespace

void DrawWindow() {
  if (!HasWindow()) return;
  DrawScreen(nullptr, {});
  PresentWindow();
}

Picture CaptureScreen(const Geometry& above) {
  // Lets listeners bring their meshes up to date before anything is gathered.
  BeforeCapture()();
  RenderTexture screen(Screen().width, Screen().height, 24);
  DrawScreen(&screen, above);
  Picture picture = screen.Pixels();
  picture.MakeOpaque();
  return picture;
}

void RenderCamera(Camera& camera) {
  BeforeCapture()();
  if (!camera.targetTexture)
    throw Error("the camera \"{}\" has no target texture to render into", camera.Name());
  BeginPicture();
  DrawCamera(camera, nullptr);
}

Signal<DrawList&>& TopLayer() {
  static Signal<DrawList&> signal;
  return signal;
}

DrawStatistics LastDrawStatistics() { return painter ? painter->statistics : DrawStatistics(); }

void ShutDownDrawing() {
  // The painter goes first, while the context that it draws with is still open.
  painter.reset();
  CloseGraphicsContext();
}

}  // namespace fenmo
