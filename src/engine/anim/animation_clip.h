#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/tween/ease.h"

namespace fenmo {

class Sprite;

// What an animator plays, from an ".anim.json" file (see docs/animation.md). Objects are named by their
// path from the animator's. It never changes once loaded.
class AnimationClip final : public Asset {
 public:
  // [seconds, value], where the value is a bool, a number, a vector or a colour.
  struct Key {
    double time = 0;
    Vector4 value;
    int channels = 1;
  };

  // A value of a transform, or a template field of a component, over time.
  struct Curve {
    std::string object;
    std::string component;
    std::string field;
    Ease ease = Ease::Linear;
    std::vector<Key> keys;

    // Holds the first and last key's value beyond them. With `stepped`, holds every key's until the next.
    Vector4 ValueAt(double time, bool stepped) const;
    void DeclareFields(Fields& declare);
  };

  // Pictures shown in turn by an image or a sprite renderer.
  struct Frames {
    std::string object;
    std::vector<Handle<Sprite>> sprites;
    double rate = 12;

    const Handle<Sprite>& SpriteAt(double time) const;
    void DeclareFields(Fields& field);
  };

  // An operation that the animator's object is asked to perform.
  struct Event {
    double time = 0;
    std::string call;
    std::string text;

    void DeclareFields(Fields& field);
  };

  static std::shared_ptr<AnimationClip> Load(AssetFile& file);
  void DeclareFields(Fields& field);

  // Always positive.
  double length = 0;
  bool loop = false;
  std::vector<Curve> curves;
  std::vector<Frames> frames;
  // In order of time.
  std::vector<Event> events;
};

void LoadValue(AnimationClip::Key& key, const Json& json, LoadContext& context);

}  // namespace fenmo
