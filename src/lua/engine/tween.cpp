#include "engine/render/sprite_renderer.h"
#include "engine/toolkit/canvas_group.h"
#include "engine/toolkit/image.h"
#include "engine/toolkit/text.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_path.h"
#include "engine/tween/typewriter.h"
#include "engine/tween/value_tweens.h"
#include "lua/bind.h"
#include "lua/engine/bindings.h"

namespace fenmo::lua {
namespace {

Tween& Typewrite(Text& label, std::string_view text, double duration, std::optional<bool> scramble) {
  return TweenText(label, text, duration, {.rich = true, .scramble = scramble.value_or(false)});
}

}  // namespace

void BindTweens() {
  Enum<Ease>("Engine.Ease");

  Class<Tween>("Engine.Tween")
      .Function("Number", &TweenNumber)
      .Function("Position", &TweenPosition)
      .Function("AnchoredPosition", &TweenAnchoredPosition)
      .Function("SizeDelta", &TweenSizeDelta)
      .Function("Scale", &TweenScale)
      .Function("Along", &TweenAlong)
      .Function("Color", &TweenColor<Graphic>)
      .Function("Color", &TweenColor<SpriteRenderer>)
      .Function("Color", &TweenColor<Material>)
      .Function("Alpha", &TweenAlpha<Graphic>)
      .Function("Alpha", &TweenAlpha<SpriteRenderer>)
      .Function("Alpha", &TweenAlpha<Material>)
      .Function("Alpha", &TweenAlpha<CanvasGroup>)
      .Function("FillAmount", &TweenFillAmount<Image>)
      .Function("Text", &Typewrite)
      .Function("KillAll", &Tween::KillAll)
      .Property("isActive", &Tween::IsActive)
      .Property("isComplete", &Tween::IsComplete)
      .Property("duration", &Tween::Duration)
      .Method("SetEase", &Tween::SetEase)
      .Method("SetUnscaled", &Tween::SetUnscaled)
      .Method("SetSnapping", &Tween::SetSnapping)
      .Method("SetLoops", &Tween::SetLoops)
      .Method("SetTarget", &Tween::SetTarget)
      .Method("SetAutoKill", &Tween::SetAutoKill)
      .Method("From", &Tween::From)
      .Method("OnUpdate", &Tween::OnUpdate)
      .Method("OnComplete", &Tween::OnComplete)
      .Method("OnWaypointChange", &Tween::OnWaypointChange)
      .Method("Restart", &Tween::Restart)
      .Method("Kill", &Tween::Kill);

  Class<Sequence, Tween>("Engine.Sequence")
      .Function("New", &Sequence::Create)
      .Method("Append", &Sequence::Append)
      .Method("AppendInterval", &Sequence::AppendInterval);

  Class<TweenPath, Component>("Engine.TweenPath")
      .Field("waypoints", &TweenPath::waypoints)
      .Field("duration", &TweenPath::duration)
      .Field("ease", &TweenPath::ease)
      .Field("loops", &TweenPath::loops)
      .Field("playOnStart", &TweenPath::playOnStart)
      .Property("tween", &TweenPath::GetTween)
      .Method("Play", &TweenPath::Play);
}

}  // namespace fenmo::lua
