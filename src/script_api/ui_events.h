#pragma once

#include <set>

#include "engine/scene/scene_object.h"
#include "lua/function.h"

// Binds the events of controls to script functions, which are called with the control's object first. Each
// binding adds to the earlier ones. A missing object, child or control is logged, and nothing is bound.
namespace fenmo::UIUtility {

// Handed back to the function as it was given.
using UserInfo = std::optional<std::string>;

// These add a button where there is none. The first two look the function up at each click.
void AddClick(SceneObject* object, const std::string& functionName, const UserInfo& info);
void AddChildClick(SceneObject* parent, std::string_view child, const std::string& functionName,
                   const UserInfo& info);
void AddClickEvent(SceneObject* object, const lua::Function& function, const UserInfo& info);
void AddChildClickEvent(SceneObject* parent, std::string_view child, const lua::Function& function,
                        const UserInfo& info);
// What the template has wired to the button stays.
void RemoveClick(SceneObject* object);

// A long press.
void AddPressEvent(SceneObject* object, const lua::Function& function, const UserInfo& info);
void AddChildPressEvent(SceneObject* parent, std::string_view child, const lua::Function& function,
                        const UserInfo& info);

// The end of editing, with the field's text.
void AddInputChangeEvent(SceneObject* object, const lua::Function& function);
void AddChildInputChangeEvent(SceneObject* parent, std::string_view child, const lua::Function& function);

// A change of value, which is not passed.
void AddSliderEvent(SceneObject* object, const lua::Function& function);
void AddScrollValueChange(SceneObject* object, const lua::Function& function);
void AddToggleEvent(SceneObject* object, const lua::Function& function);

// What UIUtility.New gives a script. It binds each object's press and release only once; a binding
// through another instance replaces the former one.
class Instance final : public Object {
 public:
  void AddPointerDown(SceneObject* object, const lua::Function& function);
  void AddPointerUp(SceneObject* object, const lua::Function& function);

 private:
  using Objects = std::set<std::weak_ptr<Object>, std::owner_less<>>;

  Objects poinsterDowns_;
  Objects poinsterUps_;
};

}  // namespace fenmo::UIUtility
