/*
 * Edits one line of text by turning keystrokes into a changed copy of it. Press and Type alter the
 * decoded text and the caret, then Commit stores the result, calls Show and raises onValueChanged
 * if the text differs. Show lays out the part that fits around the caret, hands it to the text
 * component and places the caret graphic. Focus follows the selection of the event system, through
 * OnSelect and OnDeselect.
 */
#include "engine/toolkit/input_field.h"

#include <cmath>

#include "base/utf8.h"
#include "engine/core/clock.h"
#include "engine/input/event_system.h"

namespace fenmo {
namespace {

constexpr float caretWidth = 2;
constexpr double blinkPeriod = 1;
constexpr const char* caretName = "Caret";

}  // namespace

void InputField::DeclareFields(Fields& field) {
  Selectable::DeclareFields(field);
  field("text", text_);
  field("textComponent", textComponent_);
  field("placeholder", placeholder_);
  field("contentType", contentType_);
  field("characterLimit", characterLimit);
  field("onValueChanged", onValueChanged.wired);
  field("onEndEdit", onEndEdit.wired);
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Show();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Cleared first, so that an OnDeselect brought about by Deactivate returns at once and onEndEdit
  // is not raised.
  focused_ = false;
  Deactivate();
  ShowCaret();
}

void InputField::SetText(const std::string& text) {
  if (text == text_) return;
  std::u32string characters = DecodeUtf8(text);
  caret_ = characters.size();
  Commit(characters);
}

void InputField::SetContentType(InputContent content) {
  contentType_ = content;
  Show();
}

// The focus.

void InputField::Activate() {
  EventSystem* system = EventSystem::Current();
  if (!system || !IsInteractable()) return;
  system->Select(&Owner());
  // It may have been selected while it was not interactable.
  if (system->Selected() == &Owner()) OnSelect();
}

void InputField::Deactivate() {
  EventSystem* system = EventSystem::Current();
  if (system && system->Selected() == &Owner()) system->Select(nullptr);
}

void InputField::OnSelect() {
  // Does nothing when already focused, so Activate can call it after Select without moving the
  // caret.
  if (!IsInteractable() || std::exchange(focused_, true)) return;
  caret_ = DecodeUtf8(text_).size();
  Show();
}

void InputField::OnDeselect() {
  if (!std::exchange(focused_, false)) return;
  Show();
  // A copy goes out, so a listener that sets the text does not change the string under the next
  // one.
  onEndEdit(std::string(text_));
}

void InputField::OnPointerDown(PointerData& pointer) {
  Selectable::OnPointerDown(pointer);
  if (!Accepts(pointer)) return;
  Activate();
  std::optional<Vector2> point =
      textComponent_ ? pointer.LocalPoint(textComponent_->GetTransform()) : std::nullopt;
  // Activate may have put the caret at the end, so the click's place is set after it. The layout
  // knows only the shown part: with 5 characters scrolled out, index 3 in it is caret 8.
  if (point) caret_ = firstShown_ + layout_.CaretIndexAt(*point);
  Show();
}

// The editing.

void InputField::OnUpdateSelected() {
  if (!IsInteractable()) return Deactivate();
  for (const Keystroke& stroke : Input::Keystrokes()) {
    // Return or a listener can end the focus midway; this field then ignores the strokes left
    // over.
    if (!focused_) return;
    stroke.key == Key::None ? Type(stroke.text) : Press(stroke.key);
  }
  ShowCaret();
}

void InputField::Press(Key key) {
  std::u32string text = DecodeUtf8(text_);
  const int length = text.size();
  if (key == Key::Return) return Deactivate();
  if (key == Key::Left && caret_ > 0) --caret_;
  if (key == Key::Right && caret_ < length) ++caret_;
  if (key == Key::Home) caret_ = 0;
  if (key == Key::End) caret_ = length;
  if (key == Key::Backspace && caret_ > 0) text.erase(--caret_, 1);
  if (key == Key::Delete && caret_ < length) text.erase(caret_, 1);
  // Runs for mere caret moves too: the text is the same, so no event is raised, but the view
  // follows and the blink starts over.
  Commit(text);
}

void InputField::Type(std::string_view typed) {
  std::u32string text = DecodeUtf8(text_);
  for (char32_t character : DecodeUtf8(typed)) {
    // Checked against the text as it grows: at a limit of 5, typing xyz after abc adds only xy.
    if (Admits(character, text)) text.insert(caret_++, 1, character);
  }
  Commit(text);
}

bool InputField::Admits(char32_t character, const std::u32string& text) const {
  if (character < ' ' || character == 0x7F) return false;
  if (characterLimit > 0 && std::ssize(text) >= characterLimit) return false;
  if (contentType_ != InputContent::Integer && contentType_ != InputContent::Decimal) return true;
  // Nothing goes in front of a minus sign, which also keeps out a second one.
  if (caret_ == 0 && text.starts_with('-')) return false;
  if (character == '-') return caret_ == 0;
  if (character == '.') return contentType_ == InputContent::Decimal && text.find('.') == text.npos;
  return character >= '0' && character <= '9';
}

void InputField::Commit(const std::u32string& text) {
  const std::string encoded = EncodeUtf8(text);
  const bool changed = std::exchange(text_, encoded) != encoded;
  Show();
  if (changed) onValueChanged(encoded);
}

// The showing.

void InputField::Show() {
  std::u32string line = DecodeUtf8(text_);
  caret_ = std::min<int>(caret_, line.size());
  blinkStart_ = Time::Unscaled();
  if (placeholder_) placeholder_->SetEnabled(line.empty());
  if (!textComponent_) return;

  // One asterisk for each character keeps caret_ valid as an index.
  if (contentType_ == InputContent::Password) line.assign(line.size(), '*');
  // What a player types is never markup.
  textComponent_->SetRichText(false);
  textComponent_->SetHorizontalOverflow(HorizontalOverflow::Overflow);
  const TextSettings settings = textComponent_->GenerationSettings();
  const std::string shown = EncodeUtf8(FittingPart(line, settings));
  // FittingPart left the whole line in the layout. The shown part must replace it, as ShowCaret
  // and OnPointerDown count from firstShown_.
  layout_.Generate(shown, settings);
  textComponent_->SetText(shown);
  ShowCaret();
}

std::u32string InputField::FittingPart(const std::u32string& line, TextSettings settings) {
  settings.alignment = TextAnchor::UpperLeft;
  layout_.Generate(EncodeUtf8(line), settings);
  auto fits = [&](int from, int to) {
    return layout_.CaretAt(to).x - layout_.CaretAt(from).x <= settings.rect.width;
  };

  const int length = line.size();
  const int anchor = focused_ ? caret_ : 0;
  // Say five characters of equal width fit, the line has ten and nothing is scrolled out. A caret
  // at 8 then gives first 3 and shows 3 to 8. Moving it to 6 leaves first at 3, so the view stays
  // still; moving it to 2 brings first to 2.
  int first = anchor;
  while (first > std::min(firstShown_, anchor) && fits(first - 1, anchor)) --first;
  int end = anchor;
  while (end < length && fits(first, end + 1)) ++end;
  // Room that is left at the end goes to what had scrolled out at the start.
  while (first > 0 && fits(first - 1, end)) --first;
  firstShown_ = first;
  return line.substr(first, end - first);
}

void InputField::ShowCaret() {
  if (focused_ && textComponent_ && !caretGraphic_) {
    // A copy of a field brings the original's caret along.
    RectTransform& parent = textComponent_->GetTransform();
    RectTransform* present = parent.Find(caretName);
    SceneObject& object = present ? present->Owner() : SceneObject::Create(caretName, &parent);
    object.SetLayer(parent.Owner().Layer());
    caretGraphic_ = object.GetOrAddComponent<Graphic>();
    caretGraphic_->raycastTarget = false;
  }
  if (!caretGraphic_) return;
  // Lit for the first half of each period counted from the last Show, so it is visible right after
  // a keystroke.
  caretGraphic_->SetEnabled(focused_ &&
                            std::fmod(Time::Unscaled() - blinkStart_, blinkPeriod) < blinkPeriod / 2);
  if (!focused_ || !textComponent_) return;
  const Rect place = layout_.CaretAt(caret_ - firstShown_);
  caretGraphic_->SetColor(textComponent_->GetColor());
  caretGraphic_->GetTransform().SetSizeDelta({caretWidth, place.height});
  caretGraphic_->GetTransform().SetLocalPosition({place.Center(), 0});
}

}  // namespace fenmo
