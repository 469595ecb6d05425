#pragma once

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"
#include "lua/function.h"

// The animations of the screens. All but the first go on while the game's time stands still. `done` is
// called once on completion, with the object where one was given, and never after a kill. With `isFrom`
// the value jumps to `end` and comes back.
namespace fenmo::UIUtility {

Tween& DoMoveAnchorPos(RectTransform& target, Vector3 end, double duration, bool snapping);

// The world position.
Tween& MoveXYZ(SceneObject& object, Vector3 end, Ease ease, double duration, const lua::Function& done,
               bool isFrom);
// The anchored position. The second calls `done` without the object.
Tween& Move(SceneObject& object, Vector2 end, Ease ease, double duration, const lua::Function& done,
            bool isFrom);
Tween& Move2(SceneObject& object, Vector2 end, Ease ease, double duration, std::function<void()> done,
             bool isFrom);
Tween& Size(SceneObject& object, Vector2 end, Ease ease, double duration, const lua::Function& done,
            bool isFrom);

Tween& ScaleXYZ(SceneObject& object, Vector3 end, Ease ease, double duration, const lua::Function& done);
// The z scale goes to 0.
Tween& Scale(SceneObject& object, Vector2 end, Ease ease, double duration, const lua::Function& done);
Tween& Scale2(Transform& transform, Vector3 end, Ease ease, double duration, std::function<void()> done);

// Both write the text out. The first shows random digits for the characters still to come.
Tween& Text(SceneObject& object, std::string_view to, double duration, const lua::Function& done, bool rich);
Tween& ChineseText(SceneObject& object, std::string_view to, double duration, const lua::Function& done,
                   bool rich);

// The alpha of the object's image, or else of its text.
Tween& Fade(SceneObject& object, float to, double duration, const lua::Function& done);

Tween& Number(double start, double end, double duration, std::function<void(double)> update);
// A mere delay.
Tween& Empty(int unused, double duration, std::function<void()> done);

void Kill(Tween* tween);

}  // namespace fenmo::UIUtility
