#pragma once

#include "engine/toolkit/canvas.h"
#include "support/fixture.h"
#include "support/gestures.h"

namespace fenmo {

// An overlay canvas of 1280 by 720 with an event system.
class UiTest : public EngineTest {
 protected:
  // Where a template stands unless it says otherwise.
  const Vector2 middle{640, 360};

  // Puts the template on the canvas and runs a frame. Lua finds its object in the global `ui`, and can
  // note what happens with hear(...).
  SceneObject& Show(std::string_view templateJson) {
    SceneObject* canvas = SceneObject::Find("/Canvas");
    if (!canvas) canvas = &Spawn(R"({"name": "Canvas", "components": [{"type": "Canvas"}]})");
    EnsureEventSystem();
    canvas->RequireComponent<Canvas>().FitToView();
    SceneObject& object = Spawn(templateJson, &canvas->GetTransform());
    Lua(R"(
      local canvas = Engine.SceneObject.Find("/Canvas").transform
      ui = canvas:GetChild(canvas.childCount).gameObject
      heard = {}
      function hear(...)
        local words = {}
        for i = 1, select("#", ...) do words[i] = tostring((select(i, ...))) end
        heard[#heard + 1] = table.concat(words, " ")
      end)");
    RunFrames();
    return object;
  }

  // What Lua has noted since the last call, joined by "; ".
  std::string Heard() { return Lua("local all = table.concat(heard, '; ') heard = {} return all"); }

  static Transform& Child(SceneObject& object, std::string_view path) {
    return *Handle(object.GetTransform().Find(path));
  }
};

// The same with the whole host running.
class HostUiTest : public UiTest {
 protected:
  void SetUp() override { StartHost(); }
};

}  // namespace fenmo
