#pragma once

namespace fenmo {

// Registers the widgets and effects for templates, and binds those that scripts use.
void InstallUi();
void BindUi();

// The shares of BindUi that the folders below hold.
void BindInputComponents();
void BindListViews();
void BindWidgets();

}  // namespace fenmo
