#pragma once

#include "engine/toolkit/control_event.h"
#include "engine/toolkit/selectable.h"
#include "engine/toolkit/text.h"

namespace fenmo {

// What may be typed. A password takes anything and shows asterisks.
enum class InputContent { Standard, Integer, Decimal, Password };
FENMO_ENUM_NAMES(InputContent, Standard, Integer, Decimal, Password)

// One line of text that the player edits while it is selected. It shows as much as fits around the caret
// in its text component, and its placeholder while it is empty.
class InputField final : public Selectable {
 public:
  // In characters; 0 for none. Like the content type, it binds what is typed, not what is set.
  int characterLimit = 0;

  // For every change, whoever made it.
  ControlEvent<const std::string&> onValueChanged;
  // On Return, and when something else is selected.
  ControlEvent<const std::string&> onEndEdit;

  const std::string& GetText() const { return text_; }
  void SetText(const std::string& text);
  InputContent ContentType() const { return contentType_; }
  void SetContentType(InputContent content);

  bool IsFocused() const { return focused_; }
  // Gives it the keyboard, as a click does, and takes that away again.
  void Activate();
  void Deactivate();

  void OnPointerDown(PointerData& pointer) override;
  void OnSelect() override;
  void OnDeselect() override;
  void OnUpdateSelected() override;

  void DeclareFields(Fields& field) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnRectChanged() override { Show(); }

 private:
  void Press(Key key);
  void Type(std::string_view typed);
  bool Admits(char32_t character, const std::u32string& text) const;
  void Commit(const std::u32string& text);

  void Show();
  // Cuts the line down to the stretch around the caret that fits.
  std::u32string FittingPart(const std::u32string& line, TextSettings settings);
  void ShowCaret();

  std::string text_;
  InputContent contentType_ = InputContent::Standard;
  Handle<Text> textComponent_;
  Handle<Graphic> placeholder_;

  bool focused_ = false;
  // In characters.
  int caret_ = 0;
  int firstShown_ = 0;
  double blinkStart_ = 0;
  Handle<Graphic> caretGraphic_;
  // Holds the part that is shown.
  TextGenerator layout_;
};

}  // namespace fenmo
