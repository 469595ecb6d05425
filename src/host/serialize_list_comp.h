#pragma once

#include "engine/render/texture.h"
#include "engine/scene/scene_object.h"

namespace fenmo {

// One named value of a template.
struct LuaSerialize final : Object {
  std::string key;
  std::string stringValue;
  bool booleanValue = false;
  double numberValue = 0;
  Handle<Object> objectValue;

  void DeclareFields(Fields& field) {
    field("key", key);
    field("stringValue", stringValue);
    field("booleanValue", booleanValue);
    field("numberValue", numberValue);
    field("objectValue", objectValue);
  }
};

// Carries values and references from a template to the scripts. The host never reads them.
class SerializeListComp final : public Component {
 public:
  std::vector<std::shared_ptr<LuaSerialize>> luaSerializeList;
  std::vector<Handle<Texture>> texList;
  std::vector<Handle<SceneObject>> goList;
  std::vector<Handle<Object>> objList;

  void DeclareFields(Fields& field) override {
    field("luaSerializeList", luaSerializeList);
    field("texList", texList);
    field("goList", goList);
    field("objList", objList);
  }
};

}  // namespace fenmo
