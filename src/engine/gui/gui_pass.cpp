/*
 * Feeds screen, time and pointer state to Dear ImGui each frame, lets the joined components issue
 * their widgets, and copies the resulting triangles into pieces that Draw hands to the renderer.
 * Draw passes only pointers to that geometry, so they hold until the next Run or Close clears the
 * pieces. The first Run with a member opens the library's context and the fonts, and Close ends
 * both.
 */
#include "engine/gui/gui_pass.h"

#include <imgui.h>

#include <algorithm>
#include <bit>
#include <span>

#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"

namespace fenmo {
namespace {

struct Piece {
  Geometry geometry;
  Handle<Texture> texture;
  Rect clip;
};

std::vector<GuiComponent*> members;
std::unique_ptr<GuiFonts> fonts;
std::vector<Piece> pieces;
std::vector<Rect> covered;

void Open() {
  ImGui::CreateContext();
  ImGui::GetIO().IniFilename = nullptr;
  ImGui::GetStyle().WindowPadding = {0, 0};
  ImGui::GetStyle().WindowTitleAlign = {0.5f, 0.5f};
  fonts = std::make_unique<GuiFonts>();
}

void FeedInput() {
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(Screen().width, Screen().height);
  // The library asserts that time moves between frames, so a step of zero is raised a little.
  io.DeltaTime = std::max(static_cast<float>(Time::UnscaledDelta()), 1e-4f);
  io.MousePos = {Input::PointerPosition().x, Screen().height - Input::PointerPosition().y};
  io.MouseDown[0] =
      (Input::Touches().empty() ? Input::StateOf(MouseButton::Left) : Input::Touches()[0].state).held;
  io.MouseWheel = Input::WheelDelta().y;
}

void RunOnce() {
  if (fonts->IsStale()) fonts->Rebuild();
  ImGui::NewFrame();
  // A copy, since OnGui may make components join or leave.
  for (GuiComponent* member : std::vector(members)) {
    if (member->IsActiveAndEnabled()) Guarded([&] { member->OnGui(); });
  }
  ImGui::Render();
}

void KeepPiece(const ImDrawList& list, const ImDrawCmd& command) {
  float top = Screen().height;
  // The library's clip is left, top, right, bottom, counted from the top. On a screen 600 high,
  // (10, 20, 110, 70) becomes x 10, y 530, width 100, height 50.
  ImVec4 clip = command.ClipRect;
  auto* texture = static_cast<Texture*>(command.TextureId);
  Geometry geometry;
  for (unsigned i = 0; i < command.ElemCount; ++i) {
    const ImDrawVert& vertex = list.VtxBuffer[list.IdxBuffer[command.IdxOffset + i]];
    geometry.indices.push_back(i);
    geometry.vertices.push_back({{vertex.pos.x, top - vertex.pos.y, 0},
                                 std::bit_cast<Color32>(vertex.col),
                                 {vertex.uv.x, vertex.uv.y}});
  }
  pieces.push_back(
      {std::move(geometry), texture, Rect{clip.x, top - clip.w, clip.z - clip.x, clip.w - clip.y}});
}

}  // namespace

void GuiPass::Join(GuiComponent& component) { members.push_back(&component); }
void GuiPass::Leave(GuiComponent& component) { std::erase(members, &component); }
GuiFonts& GuiPass::Fonts() { return *fonts; }

void GuiPass::Cover(const Rect& area) { covered.push_back(area); }

bool GuiPass::Covers(Vector2 point) {
  // Covered areas count from the top, so the point is turned to match.
  point.y = Screen().height - point.y;
  return std::ranges::any_of(covered, [point](const Rect& area) { return area.Contains(point); });
}

void GuiPass::Run() {
  pieces.clear();
  covered.clear();
  if (members.empty()) return;
  if (!fonts) Open();
  FeedInput();
  RunOnce();
  // Text met for the first time needs a new atlas, so OnGui can run twice in a frame; only the
  // second result is kept.
  if (fonts->IsStale()) RunOnce();

  const ImDrawData& data = *ImGui::GetDrawData();
  for (const ImDrawList* list : std::span(data.CmdLists, data.CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) KeepPiece(*list, command);
  }
}

void GuiPass::Draw(DrawList& list) {
  for (const Piece& piece : pieces) {
    list.push_back({.geometry = &piece.geometry, .texture = Shown(piece.texture), .clip = piece.clip});
  }
}

void GuiPass::Close() {
  pieces.clear();
  if (std::exchange(fonts, nullptr)) ImGui::DestroyContext();
}

}  // namespace fenmo
