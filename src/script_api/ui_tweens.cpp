/*
 * Starts the tweens that scripts and widgets ask for. A script's function first goes through With,
 * which binds the object to it; callbacks that are already std::function skip that step. Run then
 * gives the tween its ease, direction, unscaled time and completion. DoMoveAnchorPos alone goes
 * round Run and sets nothing but snapping. The tween comes back by reference, so the caller can
 * adjust it further or pass it to Kill.
 */
#include "script_api/ui_tweens.h"

#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "engine/tween/typewriter.h"
#include "engine/tween/value_tweens.h"

namespace fenmo::UIUtility {
namespace {

// With isFrom a value at 0 and an end of 100 runs from 100 back to 0.
Tween& Run(Tween& tween, std::function<void()> done, Ease ease = Ease::Unset, bool isFrom = false) {
  tween.SetEase(ease);
  if (isFrom) tween.From();
  return tween.SetUnscaled(true).OnComplete(std::move(done));
}

// The callback runs long after this call has returned, so it keeps its own copy of the function
// and a handle in place of the reference.
std::function<void()> With(SceneObject& object, const lua::Function& function) {
  return [function, object = Handle(object)] { function(object); };
}

Tween& Write(SceneObject& object, std::string_view to, double duration, const lua::Function& done,
             TypewriterStyle style) {
  // The qualified name is needed because plain Text means the tween function in this namespace.
  return Run(TweenText(object.RequireComponent<fenmo::Text>(), to, duration, style), With(object, done));
}

}  // namespace

Tween& DoMoveAnchorPos(RectTransform& target, Vector3 end, double duration, bool snapping) {
  return TweenAnchoredPosition(target, end, duration).SetSnapping(snapping);
}

Tween& MoveXYZ(SceneObject& object, Vector3 end, Ease ease, double duration, const lua::Function& done,
               bool isFrom) {
  return Run(TweenPosition(object.GetTransform(), end, duration), With(object, done), ease, isFrom);
}

Tween& Move(SceneObject& object, Vector2 end, Ease ease, double duration, const lua::Function& done,
            bool isFrom) {
  return Move2(object, end, ease, duration, With(object, done), isFrom);
}

Tween& Move2(SceneObject& object, Vector2 end, Ease ease, double duration, std::function<void()> done,
             bool isFrom) {
  return Run(TweenAnchoredPosition(object.GetTransform(), end, duration), std::move(done), ease, isFrom);
}

Tween& Size(SceneObject& object, Vector2 end, Ease ease, double duration, const lua::Function& done,
            bool isFrom) {
  return Run(TweenSizeDelta(object.GetTransform(), end, duration), With(object, done), ease, isFrom);
}

Tween& ScaleXYZ(SceneObject& object, Vector3 end, Ease ease, double duration, const lua::Function& done) {
  // Scale2 knows only the transform, so the object is bound into the callback before it is called.
  return Scale2(object.GetTransform(), end, ease, duration, With(object, done));
}

Tween& Scale(SceneObject& object, Vector2 end, Ease ease, double duration, const lua::Function& done) {
  return ScaleXYZ(object, {end, 0}, ease, duration, done);
}

Tween& Scale2(Transform& transform, Vector3 end, Ease ease, double duration, std::function<void()> done) {
  return Run(TweenScale(transform, end, duration), std::move(done), ease);
}

Tween& Text(SceneObject& object, std::string_view to, double duration, const lua::Function& done, bool rich) {
  return Write(object, to, duration, done, {.rich = rich, .scramble = true});
}

Tween& ChineseText(SceneObject& object, std::string_view to, double duration, const lua::Function& done,
                   bool rich) {
  return Write(object, to, duration, done, {.rich = rich, .scramble = false});
}

Tween& Fade(SceneObject& object, float to, double duration, const lua::Function& done) {
  // An image wins when the object has both; the text is looked for only when there is none.
  Graphic* graphic = object.GetComponent<Image>();
  if (!graphic) graphic = &object.RequireComponent<fenmo::Text>();
  return Run(TweenAlpha(*graphic, to, duration), With(object, done));
}

Tween& Number(double start, double end, double duration, std::function<void(double)> update) {
  // The null completion leaves `update` as the caller's one way to follow the tween.
  return Run(TweenNumber(start, end, duration, std::move(update)), nullptr);
}

Tween& Empty(int, double duration, std::function<void()> done) {
  // Running from 0 to 0 without an update changes nothing, so only the duration and the completion
  // count. The first argument is ignored.
  return Run(TweenNumber(0, 0, duration, nullptr), std::move(done));
}

void Kill(Tween* tween) {
  if (tween) tween->Kill();
}

}  // namespace fenmo::UIUtility
