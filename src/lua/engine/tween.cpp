/*
 * Declares the engine's tweens to scripts: the ease enumeration, the tween with the functions that
 * make one, the sequence that chains tweens, and the component that runs a path. Nothing is
 * animated here; BindTweens records names, member pointers and texts, and the work is done by the
 * engine functions they point to. A script makes a tween through a function of Engine.Tween, then
 * shapes it through methods such as SetEase and OnComplete. Each Doc text belongs to the entry
 * declared just before it and is what script authors read, so it has to change along with the
 * behaviour it describes.
 */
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

// Adapts TweenText, which takes its options as one struct, to plain arguments that a script can
// pass. Bound below under the name Text.
Tween& Typewrite(Text& label, std::string_view text, double duration, std::optional<bool> scramble) {
  // Rich is always on, which is what the promise that markup takes no time rests on. An empty flag
  // counts as false: a text of "Hi" over 2 seconds with no flag gives {rich = true, scramble =
  // false}.
  return TweenText(label, text, duration, {.rich = true, .scramble = scramble.value_or(false)});
}

}  // namespace

// Tween is declared before Sequence, which names it as its base, and boundClass is null for a
// class that is not yet bound, so keep that order.
void BindTweens() {
  // The values are not listed here, so what needs explaining about single ones, such as Unset,
  // Custom and Zero, has to go into this one text.
  Enum<Ease>(
      "Engine.Ease",
      "How a tween's value goes from start to end over its time. Unset and Custom stand for OutQuad; Flash "
      "and its kin go there, back and there again, and Zero is at the end from the first moment.");

  // Entries that share a name are overloads of one callable, told apart by the type of their
  // arguments: Color called with a Material takes the third of its three. The text after the first
  // of them speaks for the whole group, which is why the later ones have none. A canvas group has
  // an Alpha overload but none for Color. Functions are called on the class and methods on a
  // tween; isActive, isComplete and duration are given a getter alone, so a script reads them but
  // does not assign them.
  Class<Tween>("Engine.Tween")
      .Doc(
          "A change spread over time, from the value that it finds to an end value, on scaled time and with "
          "the ease OutQuad. The engine advances it once a frame from the frame after its making until it "
          "completes or is killed; then every method does nothing, and a tween whose target has gone ends "
          "silently.")
      .Function("Number", &TweenNumber)
      .Doc("from the first number to the second in those seconds, calling the function with each value")
      .Function("Position", &TweenPosition)
      .Doc("the world position, to that point in those seconds")
      .Function("AnchoredPosition", &TweenAnchoredPosition)
      .Doc("the anchored position, to that point in those seconds")
      .Function("SizeDelta", &TweenSizeDelta)
      .Doc("the size delta, to that size in those seconds")
      .Function("Scale", &TweenScale)
      .Doc("the local scale, to that scale in those seconds")
      .Function("Along", &TweenAlong)
      .Doc(
          "from where it is through the world points, in straight lines; the ease spreads the time over the "
          "whole length")
      .Function("Color", &TweenColor<Graphic>)
      .Doc("the colour of a graphic, sprite renderer or material, to that colour in those seconds")
      .Function("Color", &TweenColor<SpriteRenderer>)
      .Function("Color", &TweenColor<Material>)
      .Function("Alpha", &TweenAlpha<Graphic>)
      .Doc("the alpha alone, to that value in those seconds; also of a canvas group")
      .Function("Alpha", &TweenAlpha<SpriteRenderer>)
      .Function("Alpha", &TweenAlpha<Material>)
      .Function("Alpha", &TweenAlpha<CanvasGroup>)
      .Function("FillAmount", &TweenFillAmount<Image>)
      .Doc("the image's fill amount, to that share in those seconds")
      .Function("Text", &Typewrite)
      .Doc(
          "writes the text out character by character in those seconds; markup takes no time, and with the "
          "flag true the characters still to come show as random digits")
      .Function("KillAll", &Tween::KillAll)
      .Doc("kills every tween; none completes")
      .Property("isActive", &Tween::IsActive)
      .Doc("false once it has been killed, or has completed without SetAutoKill(false)")
      .Property("isComplete", &Tween::IsComplete)
      .Doc("true once it has reached its end")
      .Property("duration", &Tween::Duration)
      .Doc("in seconds; 0 for one given none or less, which completes at its first advance")
      .Method("SetEase", &Tween::SetEase)
      .Method("SetUnscaled", &Tween::SetUnscaled)
      .Doc("true ignores the game's time scale")
      .Method("SetSnapping", &Tween::SetSnapping)
      .Doc("true rounds every value to whole numbers")
      .Method("SetLoops", &Tween::SetLoops)
      .Doc("plays that many times in all; for ever when negative, and once within a sequence")
      .Method("SetTarget", &Tween::SetTarget)
      .Doc("the tween ends silently when that object does")
      .Method("SetAutoKill", &Tween::SetAutoKill)
      .Doc("false keeps it active once complete, to be restarted or killed")
      .Method("From", &Tween::From)
      .Doc("jumps to the end value now and runs back to the present one")
      .Method("OnUpdate", &Tween::OnUpdate)
      .Doc("calls the function after each advance; it replaces the former one")
      .Method("OnComplete", &Tween::OnComplete)
      .Doc("calls the function once it completes, not when it is killed; it replaces the former one")
      .Method("OnWaypointChange", &Tween::OnWaypointChange)
      .Doc("calls the function with the index from 0 of each waypoint that an Along tween reaches")
      .Method("Restart", &Tween::Restart)
      .Doc("goes to the start value now and plays from there")
      .Method("Kill", &Tween::Kill)
      .Doc("ends it now, calling nothing");

  // Naming Tween as the base gives a sequence the tween's own methods, such as SetLoops and Kill.
  // It also means that a sequence fits where a tween is expected, so Append has to refuse one
  // itself. For example, a tween of 2 seconds, an interval of 1 and a tween of 3 start the last
  // tween at second 3 and end the sequence at second 6.
  Class<Sequence, Tween>("Engine.Sequence")
      .Doc(
          "Tweens that play one after another on the sequence's own clock, ending when it does. Sequences do "
          "not nest.")
      .Function("New", &Sequence::Create)
      .Doc("an empty sequence, which runs from the next frame on")
      .Method("Append", &Sequence::Append)
      .Doc("adds the tween at the end; a sequence, or a tween that already belongs to one, is an error")
      .Method("AppendInterval", &Sequence::AppendInterval)
      .Doc("adds that many seconds of waiting at the end");

  // The fields are bound to the data members themselves, while the latest run is a property with a
  // getter alone: a script starts another run through Play, not by assigning a tween. As Play
  // takes the waypoints as they are at that moment, call it again after changing them.
  Class<TweenPath, Component>("Engine.TweenPath")
      .Doc("A path through world points that a template lays out for its object, played as Tween.Along.")
      .Field("waypoints", &TweenPath::waypoints)
      .Doc("the world points to pass through, from wherever the object is")
      .Field("duration", &TweenPath::duration)
      .Doc("in seconds")
      .Field("ease", &TweenPath::ease)
      .Field("loops", &TweenPath::loops)
      .Doc("for ever when negative")
      .Field("playOnStart", &TweenPath::playOnStart)
      .Doc("plays when the component starts")
      .Property("tween", &TweenPath::GetTween)
      .Doc("the latest run; nil when there has been none")
      .Method("Play", &TweenPath::Play)
      .Doc("sets off along the waypoints as they now are, in place of an earlier run");
}

}  // namespace fenmo::lua
