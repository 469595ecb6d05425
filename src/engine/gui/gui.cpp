/*
 * Draws labels, windows and buttons through Dear ImGui, and enters components in the GUI pass
 * while they are enabled. Each widget holds its font and text colour in a scope guard. Label needs
 * no window, while ScrollingLabel and Button are placed in the current one, so they belong inside
 * the content of Window.
 */
#include "engine/gui/gui.h"

#include <imgui.h>

#include "base/scope_exit.h"
#include "engine/gui/gui_pass.h"
#include "engine/render/shown.h"

namespace fenmo {
namespace {

ImVec2 Pair(Vector2 vector) { return {vector.x, vector.y}; }

// Until the result is dropped.
auto UseStyle(const GuiStyle& style, std::string_view text) {
  const Color& color = style.textColor;
  ImGui::PushFont(GuiPass::Fonts().For(style.fontSize, text));
  ImGui::PushStyleColor(ImGuiCol_Text, {color.r, color.g, color.b, color.a});
  // The caller must keep this in a named variable; a discarded result would pop the style before
  // anything is drawn.
  return ScopeExit([] {
    ImGui::PopStyleColor();
    ImGui::PopFont();
  });
}

}  // namespace

void GuiComponent::OnEnable() { GuiPass::Join(*this); }
void GuiComponent::OnDisable() { GuiPass::Leave(*this); }

void Gui::Label(const Rect& area, std::string_view text, const GuiStyle& style) {
  auto styled = UseStyle(style, text);
  // The null font and zero size select the font just pushed. The width only wraps the text, and
  // the height of the area is not used.
  ImGui::GetForegroundDrawList()->AddText(nullptr, 0, Pair(area.Min()), ImGui::GetColorU32(ImGuiCol_Text),
                                          text.data(), text.data() + text.size(), area.width);
}

void Gui::Window(const Rect& area, const std::string& title, const GuiStyle& style,
                 const std::function<void()>& content) {
  auto styled = UseStyle(style, title);
  GuiPass::Cover(area);
  ImGui::SetNextWindowPos(Pair(area.Min()));
  ImGui::SetNextWindowSize(Pair(area.Size()));
  ImGui::Begin(title.c_str(), nullptr,
               ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                   ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse);
  // Ends the window even when `content` throws, and before `styled` pops, being declared after it.
  ScopeExit end(ImGui::End);
  if (Texture* background = Shown(style.background)) {
    // The swapped v coordinates flip the image vertically. Drawn before the content, it lies
    // beneath it.
    ImGui::GetWindowDrawList()->AddImage(background, Pair(area.Min()), Pair(area.Max()), {0, 1}, {1, 0});
  }
  content();
}

void Gui::ScrollingLabel(const Rect& area, std::string_view text, const GuiStyle& style, Vector2& scroll) {
  auto styled = UseStyle(style, text);
  ImGui::SetCursorPos(Pair(area.Min()));
  ImGui::BeginChild("text", Pair(area.Size()));
  // What was handed out last is remembered, to tell the caller's changes from the user's.
  float& handedOut = *ImGui::GetStateStorage()->GetFloatRef(ImGui::GetID("scroll"));
  // With 40 handed out last, a `scroll.y` still at 40 takes ImGui's position, say 60 after the
  // wheel; a caller's 0 differs and is imposed instead.
  if (scroll.y == handedOut) {
    scroll.y = ImGui::GetScrollY();
  } else {
    ImGui::SetScrollY(scroll.y);
  }
  handedOut = scroll.y;

  ImGui::PushTextWrapPos();
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  ImGui::EndChild();
}

bool Gui::Button(const Rect& area, const std::string& text, const GuiStyle& style) {
  auto styled = UseStyle(style, text);
  ImGui::SetCursorPos(Pair(area.Min()));
  return ImGui::Button(text.c_str(), Pair(area.Size()));
}

}  // namespace fenmo
