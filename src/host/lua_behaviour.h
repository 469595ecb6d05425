#pragma once

#include "host/base.h"
#include "lua/function.h"

namespace fenmo {

class Slider;
class Toggle;

// A view whose life, and whose controls' events, are handled by the Lua module that its template names.
// Binding does nothing when an argument, or the control, is missing.
class LuaBehaviour final : public View {
 public:
  std::string luaScriptName;
  // For the template's author; the host does not read it.
  std::string data;

  // Calls function(object), and adds a button where there is none.
  void AddClick(SceneObject* object, const lua::Function& function);
  // Removes all of the button's listeners, whoever added them.
  void RemoveClick(SceneObject* object);
  // These call function(slider), function(toggle, isOn) and function(object, text).
  void AddSliderListener(Slider* slider, const lua::Function& function);
  void AddToggleListener(Toggle* toggle, const lua::Function& function);
  void AddInputFieldEndEditorListener(SceneObject* object, const lua::Function& function);
  // Silences the functions above: for each object name, the one that was bound last.
  void ClearClick();

  // These call function(object, value) and function(object, normalized position).
  void AddSliderChange(SceneObject* object, const lua::Function& function);
  void AddValueChange(SceneObject* object, const lua::Function& function);
  // Silences those two kinds, which the component's destruction does not.
  void ClearValueChange();

  void OnTweenAnimCall(const std::string& message);

  void DeclareFields(Fields& field) override;
  // "OnClick", "OnClickEvent" and "OnTweenAnimCall".
  bool Perform(std::string_view operation, const CallArgument& argument) override;
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  // Shared with the listener that calls it, which outlasts the release.
  using Binding = std::shared_ptr<lua::Function>;

  // A module need not have them all: a miss is logged, and calling it does nothing.
  lua::Function ModuleFunction(std::string_view name) const;
  Binding BindByName(const std::string& name, const lua::Function& function);
  template <class Control>
  void BindValueChange(SceneObject* object, const lua::Function& function);

  StringMap<Binding> buttons_;
  std::vector<Binding> scrollrects_;
};

}  // namespace fenmo
