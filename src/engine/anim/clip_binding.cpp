/*
 * Ties a clip to the objects below one transform. The constructor looks up each object, component
 * and field by name once and makes a function of time from it, so that `Show` needs only to call
 * these functions. They write through setters for transforms, the active state and `enabled`, and
 * directly into declared fields otherwise. They refer to the clip's curves and frames without
 * copying them, so the clip must outlive their use.
 */
#include "engine/anim/clip_binding.h"

#include "base/error.h"
#include "base/numbers.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_object.h"

namespace fenmo {
namespace {

using Curve = AnimationClip::Curve;
using Shower = std::function<void(double time)>;

// "color.a" is the channels of "color" from the fourth on.
struct FieldPart {
  explicit FieldPart(std::string_view field) : name(field) {
    // Anything that does not end in a dot and one known letter is kept whole as the name, with
    // channel 0 first.
    if (field.size() < 3 || field[field.size() - 2] != '.') return;
    size_t letter = std::string_view("xyzwrgba").find(field.back());
    if (letter == std::string_view::npos) return;
    name.remove_suffix(2);
    // "position.y" finds y at 1 and starts at channel 1. "color.a" finds a at 7, and 7 % 4 = 3.
    first = letter % 4;
  }

  std::string_view name;
  int first = 0;
};

template <class Vector>
float& Channel(Vector& vector, int index) {
  return vector[index];
}
// A colour's channels are separate members, so the number picks one from a list of their
// addresses.
float& Channel(Color& color, int index) { return *std::array{&color.r, &color.g, &color.b, &color.a}[index]; }

// `value` with the channels that the curve drives replaced.
template <class T>
T Animated(T value, const Curve& curve, int first, double time) {
  // A bool cannot lie between two keys, so it holds each key's value until the next.
  Vector4 driven = curve.ValueAt(time, std::is_same_v<T, bool>);
  if constexpr (std::is_same_v<T, int>) {
    // Rounds to the nearest, so 2.6 between two keys gives 3 and not 2.
    return Saturate<int>(std::round(driven.x));
  } else if constexpr (std::is_arithmetic_v<T>) {
    return static_cast<T>(driven.x);
  } else {
    // The earliest key sets the number of channels for the whole curve. The second limit keeps
    // writes inside the value: three channels from "position.y" on fill only y and z. It takes `T`
    // to consist of floats alone.
    int count = std::min<int>(curve.keys[0].channels, int{sizeof(T) / sizeof(float)} - first);
    for (int i = 0; i < count; ++i) Channel(value, first + i) = driven[i];
    return value;
  }
}

// Reads the current value on each call, so channels that the curve does not drive keep what other
// code gave them. The target is held by plain reference, and `Show` must check that it exists
// first.
template <class Target, class T>
Shower Property(Target& target, T (Target::*get)() const, void (Target::*set)(T), const Curve& curve) {
  return [&target, get, set, &curve, first = FieldPart(curve.field).first](double time) {
    (target.*set)(Animated((target.*get)(), curve, first, time));
  };
}

Shower TransformProperty(Transform& it, const Curve& curve) {
  std::string_view name = FieldPart(curve.field).name;
  if (name == "position") return Property(it, &Transform::LocalPosition, &Transform::SetLocalPosition, curve);
  if (name == "rotation")
    return Property(it, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles, curve);
  if (name == "scale") return Property(it, &Transform::LocalScale, &Transform::SetLocalScale, curve);
  if (name == "anchoredPosition")
    return Property(it, &Transform::AnchoredPosition, &Transform::SetAnchoredPosition, curve);
  if (name == "size") return Property(it, &Transform::SizeDelta, &Transform::SetSizeDelta, curve);
  // The active state belongs to the object, not to its transform, so the setter is called there.
  if (name == "active") return Property(it.Owner(), &SceneObject::ActiveSelf, &SceneObject::SetActive, curve);
  throw Error("an object has position, rotation, scale, anchoredPosition, size and active, but no \"{}\"",
              name);
}

template <class T>
void Write(Component& component, T& field, const T& value) {
  // An equal value ends here, so a held pose does not notify the component every frame.
  if (field == value) return;
  field = value;
  component.OnFieldsAnimated();
}

// The curve's field as the first of these types that it has.
template <class T, class... Others>
Shower ComponentField(Component& component, const Fields& fields, const Curve& curve) {
  FieldPart part(curve.field);
  // Tries one type at a time and calls itself with the rest until the list is used up. The pointer
  // leads into the component itself, so it holds only as long as the component does.
  if (T* field = fields.Find<T>(part.name)) {
    return [&component, field, &curve, first = part.first](double time) {
      Write(component, *field, Animated(*field, curve, first, time));
    };
  }
  if constexpr (sizeof...(Others) > 0) {
    return ComponentField<Others...>(component, fields, curve);
  } else {
    throw Error("a {} has no field \"{}\" that a curve can drive", curve.component, part.name);
  }
}

Transform& FindObject(Transform& root, const std::string& path) {
  Transform* found = root.Find(path);
  if (!found) throw Error("there is no object \"{}\"", path);
  return *found;
}

}  // namespace

ClipBinding::ClipBinding(AnimationClip& clip, Transform& root) : clip_(clip) {
  // One lambda serves curves and frames, and the type of the part picks the `Bind` overload.
  auto bindAll = [&](const auto& parts) {
    for (const auto& part : parts) {
      try {
        tracks_.push_back(Bind(part, root));
      } catch (const Error& error) {
        // A part that does not fit is logged and left out, and the others still play.
        LogError("the clip \"{}\" does not fit \"{}\": {}", clip.Name(), root.Name(), error.what());
      }
    }
  };
  bindAll(clip.curves);
  bindAll(clip.frames);
}

void ClipBinding::Show(double time) const {
  for (const Track& track : tracks_) {
    // The function holds raw references into its target, so it must not run once the target is
    // gone.
    if (track.target) track.show(time);
  }
}

ClipBinding::Track ClipBinding::Bind(const Curve& curve, Transform& root) {
  Transform& transform = FindObject(root, curve.object);
  if (curve.component.empty()) return {transform, TransformProperty(transform, curve)};

  // An unknown type gives null, which skips every component and ends in the error below.
  const ComponentType* type = FindComponentType(curve.component);
  // The first component of the type is taken; further ones on the same object are not driven.
  for (const auto& component : transform.Owner().Components()) {
    if (!type || !type->is(*component)) continue;
    // Goes through the setter, not through a declared field, so that switching on or off takes its
    // usual path.
    if (curve.field == "enabled")
      return {component, Property(*component, &Component::Enabled, &Component::SetEnabled, curve)};
    return {component, ComponentField<float, double, int, bool, Vector2, Vector3, Vector4, Color>(
                           *component, Fields::Of(*component), curve)};
  }
  throw Error("\"{}\" has no {}", transform.Name(), curve.component);
}

ClipBinding::Track ClipBinding::Bind(const AnimationClip::Frames& frames, Transform& root) {
  Transform& transform = FindObject(root, frames.object);
  for (const auto& component : transform.Owner().Components()) {
    // Accepts any component with a sprite handle declared as "sprite", so no list of types is
    // needed here. The first one found is used.
    auto* sprite = Fields::Of(*component).Find<Handle<Sprite>>("sprite");
    if (!sprite) continue;
    return {component, [&owner = *component, sprite, &frames](double time) {
              Write(owner, *sprite, frames.SpriteAt(time));
            }};
  }
  throw Error("\"{}\" has nothing that shows a sprite", transform.Name());
}

}  // namespace fenmo
