/*
 * Starts short animations on images, renderers, materials, transforms and text through the tween
 * library, and returns without waiting for them. Functions that return the Tween let the caller
 * chain further settings on it. Flash and FadeEach hold the logic shared between component types,
 * while the number tweens hand their values to a callback. The last two functions only register
 * callbacks.
 */
#include "script_api/effect_tweens.h"

#include <cmath>

#include "base/numbers.h"
#include "engine/toolkit/canvas_group.h"
#include "engine/tween/value_tweens.h"

namespace fenmo::Util {
namespace {

template <class Target>
void Flash(Target& target, double duration) {
  // The target's present colour is not read, so a flash begun during another starts at red again,
  // and a tinted target ends up white.
  FlashColor(target, {1, 0, 0, 1}, {1, 1, 1, 1}, duration);
}

template <class Target>
void FadeEach(SceneObject& object, double duration, bool out) {
  for (Target* target : object.GetComponentsInChildren<Target>()) TweenAlpha(*target, out ? 0 : 1, duration);
}

}  // namespace

Tween& SetFillAmount(Image& image, double duration, float amount) {
  return TweenFillAmount(image, amount, duration).SetEase(Ease::Linear);
}

Tween& SetFade(Image& image, double duration, float alpha) { return TweenAlpha(image, alpha, duration); }

Tween& SetSpriteRenderFade(SpriteRenderer& renderer, double duration, float alpha) {
  return TweenAlpha(renderer, alpha, duration);
}

void SetSkelvaFade(SkeletonGraphic& skeleton, float alpha, double duration) {
  TweenAlpha(skeleton, alpha, duration).SetEase(Ease::Linear);
}

Tween& CanvasGroupSetFade(Transform& transform, float alpha, double duration) {
  // The group's alpha applies to everything below it, so one tween does here what Fade does with
  // one per component. The object must already have the group.
  return TweenAlpha(transform.Owner().RequireComponent<CanvasGroup>(), alpha, duration);
}

void Fade(SceneObject& object, double duration, bool out) { FadeEach<SpriteRenderer>(object, duration, out); }
void FadeImage(SceneObject& object, double duration, bool out) { FadeEach<Image>(object, duration, out); }

void SetColor(Image& image, double duration) { Flash(image, duration); }
void SetRawColor(RawImage& image, double duration) { Flash(image, duration); }
void SetSpriteRenderColor(SpriteRenderer& renderer, double duration) { Flash(renderer, duration); }
void SetMaterialColor(Material& material, double duration) { Flash(material, duration); }

void SetSkinnedMeshRendererColor(SkinnedMeshRenderer& renderer, double duration) {
  Flash(*renderer.SharedMaterial(), duration);
}

void ChangeFxScale(SceneObject& object, float scale, double duration) {
  // Local scales multiply down the tree: with a scale of 2, a direct child of `object` ends at 2 *
  // 2 = 4 times its unscaled size.
  for (SceneObject* each : object.Tree()) TweenScale(each->GetTransform(), Vector3(scale), duration);
}

Tween& QuilloFloatTo(std::function<void(double)> setter, double start, double end, double duration) {
  return TweenNumber(start, end, duration, std::move(setter));
}

Tween& SlotTo(double start, double end, double duration, std::function<void(double)> callback) {
  // OutQuad starts fast and slows down towards the end value.
  return TweenNumber(start, end, duration, std::move(callback)).SetEase(Ease::OutQuad);
}

void RollText(int64_t oldScore, int64_t newScore, double duration, Text& text, bool pad) {
  auto end = static_cast<double>(newScore);
  auto show = [=, &text](double value) {
    // A double cannot hold each int64_t above 2^53, so the end value is swapped for the exact
    // score: 9007199254740993 would otherwise finish as 9007199254740992. Values on the way are
    // rounded down, 41.9 to 41, and saturated because a double near the limits can fall outside
    // int64_t.
    int64_t score = value == end ? newScore : Saturate<int64_t>(std::floor(value));
    // Padding turns 1234 into "000001234". Longer numbers are not cut, and a minus sign takes up
    // one of the nine places.
    text.SetText(pad ? fmt::format("{:09}", score) : std::to_string(score));
  };
  // The lambda holds `text` by reference, so the tween is tied to it and must not outlive it.
  TweenNumber(static_cast<double>(oldScore), end, duration, show).SetTarget(text);
}

void TweenOnWaypointChange(Tween& tween, std::function<void(int)> callback) {
  tween.OnWaypointChange(std::move(callback));
}

void VideoLoopPointReached(VideoPlayer& player, std::function<void()> callback) {
  player.loopPointReached.Add(std::move(callback));
}

}  // namespace fenmo::Util
