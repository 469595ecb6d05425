/*
 * Builds trees of objects from JSON, for templates and scenes alike. ReadTree runs a TreeReader,
 * which creates every object and component first, setting each component's JSON aside, and then
 * loads the fields. The reader is also the context of that loading: a field that names an object
 * or an asset comes back to its Resolve. Template::Load hands the finished tree over to an asset,
 * which discards it on unloading.
 */
#include "engine/assets/template.h"

#include "base/error.h"
#include "base/files.h"
#include "engine/scene/layers.h"

namespace fenmo {
namespace {

// What a rect holds before its JSON is loaded over it: 100 by 100, with the anchors and the pivot
// at the middle.
struct RectFields {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 position;
  Vector2 size{100, 100};

  void DeclareFields(Fields& field) {
    field("anchorMin", anchorMin);
    field("anchorMax", anchorMax);
    field("pivot", pivot);
    field("position", position);
    field("size", size);
  }
};

// Reads in two passes, objects and then fields, so that a field can refer to any object of the tree.
class TreeReader final : LoadContext {
 public:
  TreeReader(AssetFile& file, TreeBuilder& builder) : file_(file), builder_(builder) {}

  void Read(const Json& description) {
    ReadObject(description, builder_.Root());
    for (const auto& [component, json] : components_) {
      // Relative paths in this component's fields start from its owner, so this must be set before
      // the fields load.
      reading_ = &component->Owner();
      bool enabled = true;
      Fields fields = Fields::Of(*component);
      // Joins the component's own fields, so that any component takes an "enabled" key. It is
      // applied after the loading, when the other fields have their values.
      fields("enabled", enabled);
      fields.Load(json, *this, "type");
      component->SetEnabled(enabled);
    }
  }

 private:
  void ReadObject(const Json& description, SceneObject& object) {
    Transform& transform = object.GetTransform();
    for (const auto& [key, value] : description.Members()) {
      if (key == "name") {
        object.SetName(value.AsString());
      } else if (key == "tag") {
        object.SetTag(value.AsString());
      } else if (key == "layer") {
        object.SetLayer(ReadLayer(value));
      } else if (key == "active") {
        object.SetActive(value.AsBool());
      } else if (key == "position") {
        transform.SetLocalPosition(ReadOver(Vector3(), value));
      } else if (key == "rotation") {
        transform.SetLocalEulerAngles(ReadOver(Vector3(), value));
      } else if (key == "scale") {
        transform.SetLocalScale(ReadOver(Vector3(1), value));
      } else if (key == "components") {
        for (const Json& component : value.Items()) ReadComponent(component, object);
      } else if (key != "rect" && key != "children") {
        value.Fail(
            "an object has name, tag, layer, active, position, rotation, scale, rect, components and "
            "children");
      }
    }
    // The children come last whatever the file's order: they are placed in this layer and rectangle.
    if (auto rect = description.Find("rect")) ApplyRect(ReadOver(RectFields(), *rect), transform);
    if (auto children = description.Find("children")) {
      for (const Json& json : children->Items()) {
        SceneObject& child = builder_.AddChild(object, "Object");
        // Set before the child is read, so that its own "layer" key wins and is handed down in
        // turn. Under a parent in layer 3, a child without the key gets 3, while one that says 5
        // passes 5 to its children.
        child.SetLayer(object.Layer());
        ReadObject(json, child);
      }
    }
  }

  void ReadComponent(const Json& description, SceneObject& object) {
    // Kept as JSON rather than as a string, so that both failures below are reported at this
    // value.
    Json name = description["type"];
    const ComponentType* type = FindComponentType(name.AsString());
    if (!type) name.Fail(UnknownComponentText(name.AsString()));
    if (!type->make) name.Fail(NotAddableText(*type));
    components_.emplace_back(&object.AddComponent(*type), description);
  }

  static int ReadLayer(const Json& json) {
    int layer = json.IsString() ? LayerNamed(json.AsString()) : json.AsInt();
    if (layer < 0 || layer >= layerCount) json.Fail("no such layer: name it in Builtin/settings.json");
    return layer;
  }

  template <class T>
  T ReadOver(T value, const Json& json) {
    LoadValue(value, json, *this);
    return value;
  }

  static void ApplyRect(const RectFields& rect, Transform& transform) {
    transform.SetAnchors(rect.anchorMin, rect.anchorMax);
    transform.SetPivot(rect.pivot);
    transform.SetSizeDelta(rect.size);
    transform.SetAnchoredPosition(rect.position);
  }

  // Types that have asset files are left to the file. Any other name leads to an object, which is
  // taken itself if it fits, or else gives its first component that fits: a field for an
  // AudioSource that names "Lamp" gets the first AudioSource on Lamp.
  Handle<Object> Resolve(const Json& name, const std::type_info& type, bool (*is)(const Object&)) override {
    if (!AssetTypesFor(type).empty()) return file_.Resolve(name, type, is);

    Handle<Object> named = name.IsObject() ? NamedAsset(name) : NamedObject(name);
    if (is(*named)) return named;
    if (auto* object = dynamic_cast<SceneObject*>(named.Get())) {
      for (const auto& component : object->Components()) {
        if (is(*component)) return component;
      }
    }
    name.Fail(fmt::format("no {} is there", ShortTypeName(type)));
  }

  Handle<Object> NamedAsset(const Json& reference) {
    // Accepts any kind, since Resolve tests the result against the type that the field wants.
    auto any = [](const Object&) { return true; };
    if (auto path = reference.Find("template")) {
      return RootOf(static_cast<Template*>(file_.Resolve(*path, typeid(Template), any).Get()));
    }
    return file_.Resolve(reference["asset"], typeid(Asset), any);
  }

  Handle<Object> NamedObject(const Json& path) const {
    // A leading "/" starts at the root of the tree. Other paths need `reading_`, which is null
    // until the second pass.
    SceneObject& start = path.AsString().starts_with('/') ? builder_.Root() : *reading_;
    Transform* found = start.GetTransform().Find(path.AsString());
    if (!found)
      path.Fail(fmt::format("there is no object \"{}\" under \"{}\"", path.AsString(), start.Name()));
    return found->Owner();
  }

  AssetFile& file_;
  TreeBuilder& builder_;
  std::vector<std::pair<Component*, Json>> components_;
  SceneObject* reading_ = nullptr;
};

}  // namespace

std::shared_ptr<Template> Template::Load(AssetFile& file) {
  // Two stems take off both extensions: "lamp.template.json" gives "lamp".
  TreeBuilder builder(fs::path(file.Path()).stem().stem());
  ReadTree(file.ParseJson(), file, builder);
  auto asset = std::make_shared<Template>();
  asset->root_ = &builder.BecomeTemplate(asset);
  return asset;
}

void Template::OnUnload() {
  // Runs again from the destructor after an unload, so the pointer is cleared as the tree is
  // discarded.
  if (root_) DiscardTemplate(*std::exchange(root_, nullptr));
}

Handle<SceneObject> RootOf(const Handle<Template>& asset) { return asset ? &asset->Root() : nullptr; }

Handle<Object> AsUsed(const Handle<Asset>& asset) {
  if (auto* objects = dynamic_cast<Template*>(asset.Get())) return objects->Root();
  return asset;
}

void ReadTree(const Json& description, AssetFile& file, TreeBuilder& builder) {
  TreeReader(file, builder).Read(description);
}

}  // namespace fenmo
