#pragma once

#include <string>

// The update's progress panel, made from the template "Prefabs/Loading/LoadingPanel". Only DisplayLoading
// creates it; without it the others do nothing. Main thread only.
namespace fenmo::LoadingStage {

// Each shows one of the four views.
void DisplayLoading();
void UpdateProgress(float precent, const std::string& description);
void UpdateDecompress();
void UpdateInstall();

void CloseProgress();

// Parts the panel's pictures from their bundles, so that it stays whole when all bundles are unloaded.
void DetachFromBundles();

}  // namespace fenmo::LoadingStage
