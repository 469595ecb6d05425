#pragma once

#include "engine/scene/scene_object.h"

// What the progress panel and the notice dialog have in common. Main thread only.
namespace fenmo {

// A copy of the template under "AppMain/UIRoot/Canvas/FX_NOTICE". Null without that object or the template.
SceneObject* CreateNoticePanel(std::string_view path, std::string_view assetname);

// Takes the panel off the screen at once and forgets it.
void CloseNoticePanel(Handle<SceneObject>& panel);

// These raise an Error that names what the template lacks.
SceneObject& ChildOf(const SceneObject& panel, std::string_view path);

template <class T>
T& PartOf(const SceneObject& panel, std::string_view path) {
  return ChildOf(panel, path).RequireComponent<T>();
}

}  // namespace fenmo
