#pragma once

namespace fenmo {

// Registers the widgets and effects for templates, and binds those that scripts use.
void InstallUi();
void BindUi();

}  // namespace fenmo
