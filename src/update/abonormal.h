#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/text/text_generator.h"

// The modal notice dialog, made from the template "Prefabs/Update/AbnormalPanel". Main thread only.
namespace fenmo::Abonormal {

using Callback = std::function<void()>;

// Two buttons, or a single one without `callbackCancel`. With `stay`, confirming leaves the dialog open.
// An open dialog is reused. False when it cannot be shown.
bool Show(const std::string& text, Callback callbackConfirm, Callback callbackCancel, bool stay);

// These hold until a dialog closes.
void SetTitle(std::string title);
void SetButtonName(std::string cancel, std::string confirm);
void SetTextAnchor(TextAnchor textAnchor);

void Close();

// The text of the open dialog, or nothing when none is open.
std::optional<std::string> OpenText();

}  // namespace fenmo::Abonormal
