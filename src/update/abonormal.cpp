/*
 * Fills and reuses one notice dialog, whose wording is kept apart from the panel. The setters only
 * store wording and Show writes it into the panel, so they must run before Show and do not alter a
 * dialog that is already open. Close puts the wording back to its defaults, also when Show fails
 * halfway.
 */
#include "update/abonormal.h"

#include "base/error.h"
#include "engine/toolkit/button.h"
#include "engine/toolkit/text.h"
#include "update/notice_panel.h"

namespace fenmo::Abonormal {
namespace {

struct Wording {
  TextAnchor anchor = TextAnchor::MiddleCenter;
  std::string titleStr = "提示";
  std::string cancelStr = "取消";
  std::string confirmStr = "确定";
};

Handle<SceneObject> panel;
Wording wording;

void SetUpButton(std::string_view name, bool shown, const std::string& label, Callback callback,
                 bool closes) {
  auto& button = PartOf<Button>(*panel, name);
  PartOf<Text>(button.Owner(), "Text").SetText(label);
  button.Owner().SetActive(shown);
  // The panel is reused, so without this the callbacks of an earlier Show would run as well.
  button.onClick.Clear();
  if (!shown) return;
  button.onClick.Add([callback = std::move(callback), closes] {
    // Closing comes first so that the callback may set new wording and call Show; the other order
    // would close that new dialog.
    if (closes) Close();
    if (callback) callback();
  });
}

}  // namespace

bool Show(const std::string& text, Callback callbackConfirm, Callback callbackCancel, bool stay) {
  if (!panel) panel = CreateNoticePanel("prefabs/Update", "AbnormalPanel");
  if (!panel) return false;
  try {
    panel->GetTransform().SetAsLastSibling();
    PartOf<Text>(*panel, "title").SetText(wording.titleStr);
    auto& content = PartOf<Text>(*panel, "bg_in/content");
    content.SetText(text);
    content.SetAlignment(wording.anchor);

    bool offersChoice = callbackCancel != nullptr;
    // A choice uses confirm and cancel, a plain notice confirm2 alone. The callback is copied here
    // because confirm2 may still need it.
    SetUpButton("confirm", offersChoice, wording.confirmStr, callbackConfirm, !stay);
    SetUpButton("cancel", offersChoice, wording.cancelStr, std::move(callbackCancel), true);
    SetUpButton("confirm2", !offersChoice, wording.confirmStr, std::move(callbackConfirm), !stay);
    return true;
  } catch (const Error& error) {
    LogError(error.what());
    Close();
    return false;
  }
}

void SetTitle(std::string title) { wording.titleStr = std::move(title); }

void SetButtonName(std::string cancel, std::string confirm) {
  wording.cancelStr = std::move(cancel);
  wording.confirmStr = std::move(confirm);
}

void SetTextAnchor(TextAnchor textAnchor) { wording.anchor = textAnchor; }

void Close() {
  wording = {};
  CloseNoticePanel(panel);
}

std::optional<std::string> OpenText() {
  if (!panel) return std::nullopt;
  return PartOf<Text>(*panel, "bg_in/content").GetText();
}

}  // namespace fenmo::Abonormal
