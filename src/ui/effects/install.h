#pragma once

namespace fenmo {

// The effects' share of InstallUi and BindUi.
void InstallEffects();
void BindEffects();

}  // namespace fenmo
