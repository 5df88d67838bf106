/*
 * Holds the text and focus of an entry field. Typing and backspace build a new string and pass it
 * through Set, which applies the limit, refreshes the labels and raises OnValueChanged; an
 * unchanged text stops there early.
 */
#include "engine/ui/InputField.h"

#include "engine/Text.h"

namespace kiln {

void InputField::Set(std::string text, bool notify) {
  if (characterLimit > 0 && Text::Utf16Length(text) > static_cast<size_t>(characterLimit)) {
    std::string cut;
    size_t units = 0;
    for (auto& ch : Text::Characters(text)) {
      size_t n = Text::Utf16Length(ch);
      // Cuts at whole characters: with a limit of 3, a two-unit character after "ab" is dropped.
      if (units + n > static_cast<size_t>(characterLimit)) break;
      units += n;
      cut += ch;
    }
    text = std::move(cut);
  }
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  if (notify) OnValueChanged.Raise(text_);
}

void InputField::Show() {
  if (RichTextLabel* label = textComponent.Get()) label->SetText(text_);
  if (Graphic* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (IsActiveAndEnabled() && IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the event, so a handler that deactivates the field again does not raise
  // OnEndEdit twice.
  focused_ = false;
  OnEndEdit.Raise(text_);
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  // Disabling drops the focus without raising OnEndEdit.
  focused_ = false;
}

void InputField::Type(const std::string& typed) {
  if (!focused_ || !IsInteractable()) return;
  SetText(text_ + typed);
}

void InputField::Backspace() {
  if (!focused_ || !IsInteractable() || text_.empty()) return;
  auto chars = Text::Characters(text_);
  chars.pop_back();
  std::string t;
  for (auto& c : chars) t += c;
  SetText(std::move(t));
}

void InputField::Submit() {
  if (!focused_) return;
  OnSubmit.Raise(text_);
  DeactivateInputField();
}

}  // namespace kiln
