#pragma once

// The Engine table, one function for each folder of the engine.
namespace fenmo::lua {

void BindCore();
void BindScene();
void BindPlatform();
void BindAssets();
void BindInput();
void BindControls();
void BindAudio();
void BindPhysics();
void BindTweens();
void BindAnimation();
void BindRender();
void BindWeb();
void BindPools();
void BindGraphics();
void BindVideo();

}  // namespace fenmo::lua
