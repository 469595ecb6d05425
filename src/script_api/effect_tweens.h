#pragma once

#include "engine/anim/video.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/raw_image.h"
#include "engine/toolkit/skeleton_graphic.h"
#include "engine/toolkit/text.h"
#include "engine/tween/tween.h"

// The small animations of the game scene. They all run on scaled time, and end silently with their objects.
namespace fenmo::Util {

Tween& SetFillAmount(Image& image, double duration, float amount);

Tween& SetFade(Image& image, double duration, float alpha);
Tween& SetSpriteRenderFade(SpriteRenderer& renderer, double duration, float alpha);
void SetSkelvaFade(SkeletonGraphic& skeleton, float alpha, double duration);
Tween& CanvasGroupSetFade(Transform& transform, float alpha, double duration);
// Every active sprite renderer, or image, on and below the object.
void Fade(SceneObject& object, double duration, bool out);
void FadeImage(SceneObject& object, double duration, bool out);

// The hit flash: red at once, then back to white.
void SetColor(Image& image, double duration);
void SetRawColor(RawImage& image, double duration);
void SetSpriteRenderColor(SpriteRenderer& renderer, double duration);
void SetMaterialColor(Material& material, double duration);
// On the shared material, so all who use that flash too.
void SetSkinnedMeshRendererColor(SkinnedMeshRenderer& renderer, double duration);

// Every object of the tree goes to that local scale.
void ChangeFxScale(SceneObject& object, float scale, double duration);

Tween& QuilloFloatTo(std::function<void(double)> setter, double start, double end, double duration);
Tween& SlotTo(double start, double end, double duration, std::function<void(double)> callback);
// Counts in the text, which `pad` fills up with zeros to nine places.
void RollText(int64_t oldScore, int64_t newScore, double duration, Text& text, bool pad);

void TweenOnWaypointChange(Tween& tween, std::function<void(int)> callback);
// Adds to the earlier callbacks.
void VideoLoopPointReached(VideoPlayer& player, std::function<void()> callback);

}  // namespace fenmo::Util
