/*
 * Loads clips and answers what a curve or a row of pictures shows at a given moment. `Load` reads
 * the JSON, then sorts and checks it, and the lookups rely on that: they search sorted keys and
 * expect at least one key or sprite. Times get a small slack, so a moment that rounding leaves
 * just short of a key still reaches it.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>

#include "base/error.h"
#include "base/numbers.h"
#include "engine/core/clock.h"
#include "engine/render/sprite.h"

namespace fenmo {

// Brings each kind of value into one vector and notes how many channels it fills. A bool or a
// number takes only x, with true as 1.
void LoadValue(AnimationClip::Key& key, const Json& json, LoadContext& context) {
  std::vector<Json> pair = json.Items();
  if (pair.size() != 2) json.Fail("a key is [seconds, value]");
  key.time = pair[0].AsDouble();
  const Json& value = pair[1];
  if (value.IsString()) {
    Color color;
    LoadValue(color, value, context);
    key.value = {color.r, color.g, color.b, color.a};
    key.channels = 4;
  } else if (value.IsArray()) {
    std::vector<Json> numbers = value.Items();
    if (numbers.empty() || numbers.size() > 4) value.Fail("expected up to 4 numbers");
    key.channels = numbers.size();
    for (int i = 0; i < key.channels; ++i) key.value[i] = numbers[i].AsFloat();
  } else {
    key.value.x = value.IsBool() ? value.AsBool() : value.AsFloat();
  }
}

// Between a key of 0 at 0 s and one of 10 at 2 s, a linear curve gives 2.5 at 0.5 s.
Vector4 AnimationClip::Curve::ValueAt(double time, bool stepped) const {
  auto next = std::ranges::upper_bound(keys, time + Time::slack, {}, &Key::time);
  if (next == keys.begin()) return next->value;
  // The last of several keys at one time rules from then on, which makes a jump. `next` lies
  // strictly later, so the division below is never by zero.
  const Key& last = next[-1];
  if (next == keys.end() || stepped) return last.value;
  return Lerp(last.value, next->value, Eased(ease, (time - last.time) / (next->time - last.time)));
}

void AnimationClip::Curve::DeclareFields(Fields& declare) {
  declare("object", object);
  declare("component", component);
  declare("field", field);
  declare("ease", ease);
  declare("keys", keys);
}

const Handle<Sprite>& AnimationClip::Frames::SpriteAt(double time) const {
  // At a rate of 12, 0.25 s gives index 3. Past the end, the last sprite stays.
  return sprites[std::min(Saturate<size_t>((time + Time::slack) * rate), sprites.size() - 1)];
}

void AnimationClip::Frames::DeclareFields(Fields& field) {
  field("object", object);
  field("sprites", sprites);
  field("rate", rate);
}

void AnimationClip::Event::DeclareFields(Fields& field) {
  field("time", time);
  field("call", call);
  field("text", text);
}

std::shared_ptr<AnimationClip> AnimationClip::Load(AssetFile& file) {
  auto clip = std::make_shared<AnimationClip>();
  LoadValue(*clip, file.ParseJson(), file);

  double end = 0;
  for (Curve& curve : clip->curves) {
    if (curve.keys.empty()) throw Error("the curve of \"{}\" has no keys", curve.field);
    // Stable, so keys with equal times keep their order in the file, which decides the value after
    // a jump.
    std::ranges::stable_sort(curve.keys, {}, &Key::time);
    end = std::max(end, curve.keys.back().time);
  }
  for (const Frames& frames : clip->frames) {
    if (frames.sprites.empty() || frames.rate <= 0) throw Error("frames need sprites and a rate above 0");
    // Each sprite gets its full share of time: 6 at a rate of 12 last 0.5 s.
    end = std::max(end, frames.sprites.size() / frames.rate);
  }
  std::ranges::stable_sort(clip->events, {}, &Event::time);
  if (!clip->events.empty()) end = std::max(end, clip->events.back().time);
  // A positive length in the file wins, even if it cuts keys off. A clip with everything at 0
  // lasts 1 s, since players divide by the length.
  if (clip->length <= 0) clip->length = end > 0 ? end : 1;
  return clip;
}

void AnimationClip::DeclareFields(Fields& field) {
  field("length", length);
  field("loop", loop);
  field("curves", curves);
  field("frames", frames);
  field("events", events);
}

}  // namespace fenmo
