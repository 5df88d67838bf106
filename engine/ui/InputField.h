#pragma once
// A single-line text entry. A press focuses it (it becomes the selected object);
// typed text arrives through Type (the window front end and tests), limited to
// `characterLimit` UTF-16 units when that is above 0. The text label shows the text,
// the placeholder shows while it is empty. Leaving the field raises OnEndEdit;
// Submit raises OnSubmit, then leaves.
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Selectable.h"

namespace kiln {

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
 public:
  int characterLimit = 0;
  Ref<RichTextLabel> textComponent;
  Ref<Graphic> placeholder;
  Event<const std::string&> OnValueChanged;
  Event<const std::string&> OnEndEdit;
  Event<const std::string&> OnSubmit;

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { Set(std::move(text), true); }
  void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // Typed text and the backspace key; ignored while not focused or not interactable.
  void Type(const std::string& typed);
  void Backspace();
  void Submit();

  void OnSelect() override { ActivateInputField(); }
  void OnDeselect() override { DeactivateInputField(); }

 protected:
  void OnEnable() override { Show(); }
  void OnDisable() override;

 private:
  void Set(std::string text, bool notify);
  void Show();
  std::string text_;
  bool focused_ = false;
};

}  // namespace kiln
