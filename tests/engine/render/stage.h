#pragma once

#include "engine/assets/bundle.h"
#include "engine/render/camera.h"
#include "support/fixture.h"
#include "support/pixels.h"

namespace fenmo {

// A screen of 200 by 100 and a camera that shows 10 pixels to the unit, with the origin at (100, 50).
// "white" and "corners" are sprites of 2 by 2 units.
class Stage : public SandboxTest {
 protected:
  void Open(const StringMap<Bytes>& builtin = {}) {
    PutAppFile("Builtin/dot.png", PngOf({"w"}));
    PutAppFile("Builtin/white.sprite.json", R"({"texture": "dot", "pixelsPerUnit": 0.5})");
    PutAppFile("Builtin/four.png", PngOf({"rg", "bw"}));
    PutAppFile("Builtin/four.texture.json", R"({"picture": "four.png", "filterMode": "Point"})");
    PutAppFile("Builtin/corners.sprite.json", R"({"texture": "four", "pixelsPerUnit": 1})");
    for (const auto& [name, content] : builtin) PutAppFile("Builtin/" + name, content);
    StartEngine();
    SetScreen({200, 100});
    camera = &Add<Camera>("", R"("position": [0, 0, -10], "tag": "MainCamera")");
  }

  // A new object with one component; both are described by their JSON members.
  template <class T>
  T& Add(std::string_view fields, std::string_view object = R"("name": "Thing")") {
    return Spawn(fmt::format(R"({{{}, "components": [{{"type": "{}"{} {}}}]}})", object, TypeOf<T>().name,
                             fields.empty() ? "" : ",", fields))
        .template RequireComponent<T>();
  }

  static Color32 Middle() { return CaptureScreen().At(100, 50); }

  Camera* camera = nullptr;
};

}  // namespace fenmo
