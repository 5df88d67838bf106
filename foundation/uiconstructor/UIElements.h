/*
 * Connects element configs to the engine's controls. UIElementConfigured::Configure stores the
 * config, or null when its class does not fit, and then calls ConfigureByType; Release drops
 * config and listeners before ReleaseControl resets the control. Values are set without notifying
 * and run-time listeners are added afterwards, so callbacks come only from later changes. Release
 * has to come between two uses, because Configure does not drop the listeners of the previous one.
 * A control that is not assigned or no longer exists is skipped.
 */
#pragma once
// The elements of constructed rows, one per engine control.
#include <string>

#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Toggle.h"
#include "foundation/uiconstructor/UIElement.h"
#include "foundation/IEventClick.h"

namespace Corvane::Modules::UIConstructor::Elements {

class UIElementText : public UIElementConfigured<Configs::UIElementTextConfig> {
 public:
  kiln::Ref<kiln::RichTextLabel> text;
  Base::UIElementType GetElementType() const override { return Base::UIElementType::Text; }

 protected:
  void ConfigureByType() override {
    // A null config empties the label instead of leaving the previous text.
    if (auto* label = text.Get()) label->SetText(config_ ? config_->Text : std::string());
  }
  void ReleaseControl() override {
    if (auto* label = text.Get()) label->SetText("");
  }
};

// Differs from the text element only in its type, which makes the row look up the prescript
// config; that config derives from the text config, so the inherited cast accepts it.
class UIElementPrescript : public UIElementText {
 public:
  Base::UIElementType GetElementType() const override { return Base::UIElementType::Prescript; }
};

class UIElementImage : public UIElementConfigured<Configs::UIElementImageConfig> {
 public:
  kiln::Ref<kiln::Image> image;
  Base::UIElementType GetElementType() const override { return Base::UIElementType::Image; }

 protected:
  void ConfigureByType() override {
    // With a null config the image keeps its present colour; only ReleaseControl returns it to
    // white.
    if (auto* i = image.Get(); i && config_) i->SetColor(config_->Color);
  }
  void ReleaseControl() override {
    if (auto* i = image.Get()) i->SetColor(kiln::Color::White());
  }
};

class UIElementButton : public UIElementConfigured<Configs::UIElementButtonConfig>, public Corvane::Tutorials::IEventClick {
 public:
  kiln::Ref<kiln::Button> button;
  // Raised on every click while the element is in use, before the config's callback.
  kiln::Event<> EventClick;
  Base::UIElementType GetElementType() const override { return Base::UIElementType::Button; }
  kiln::Event<>& GetEventClick() override { return EventClick; }
  void OnClick() {
    // Raised first, so its handlers hear the click even without a callback. config_ is read
    // afterwards, so when a handler releases this element the config's callback is not called.
    EventClick.Raise();
    if (config_ && config_->OnClick) config_->OnClick();
  }

 protected:
  void ConfigureByType() override {
    // Added even when config_ is null, so clicks still reach EventClick. The subscription lives in
    // listeners_, which Release clears.
    if (auto* b = button.Get()) listeners_.Add(b->OnClick.Add([this] { OnClick(); }));
  }
  // Nothing to reset here: Release has already dropped the click listener. Handlers on EventClick
  // are not removed.
  void ReleaseControl() override {}
};

class UIElementToggle : public UIElementConfigured<Configs::UIElementToggleConfig> {
 public:
  kiln::Ref<kiln::Toggle> toggle;
  Base::UIElementType GetElementType() const override { return Base::UIElementType::Toggle; }

 protected:
  void ConfigureByType() override {
    auto* t = toggle.Get();
    // Without a config no listener is added either, so the toggle reports nothing.
    if (!t || !config_) return;
    // Set silently and before the listener is added, so the starting state is not reported as a
    // change by the user.
    t->SetIsOnWithoutNotify(config_->IsOn);
    listeners_.Add(t->OnValueChanged.Add([this](bool on) {
      // Reads config_ at the time of the change instead of capturing the callback, so it follows
      // the element's current config.
      if (config_ && config_->OnValueChanged) config_->OnValueChanged(on);
    }));
  }
  void ReleaseControl() override {
    if (auto* t = toggle.Get()) t->SetIsOnWithoutNotify(false);
  }
};

class UIElementInputField : public UIElementConfigured<Configs::UIElementInputFieldConfig> {
 public:
  kiln::Ref<kiln::InputField> input;
  Base::UIElementType GetElementType() const override { return Base::UIElementType::InputField; }
  // Bound in the template to the field's end of editing.
  void OnGetText() {
    // The template's binding outlasts Release, unlike those in listeners_, so config_ is tested
    // here: once released, the end of editing reaches no callback.
    if (auto* field = input.Get(); field && config_ && config_->OnGetText) config_->OnGetText(field->GetText());
  }

 protected:
  void ConfigureByType() override {
    // A null config empties the field, as in the text element. No listener is added, since the
    // template already binds OnGetText.
    if (auto* field = input.Get()) field->SetTextWithoutNotify(config_ ? config_->DefaultText : std::string());
  }
  void ReleaseControl() override {
    if (auto* field = input.Get()) field->SetTextWithoutNotify("");
  }
};

class UIElementDropdown : public UIElementConfigured<Configs::UIElementDropdownConfig> {
 public:
  kiln::Ref<kiln::Dropdown> dropdown;
  Base::UIElementType GetElementType() const override { return Base::UIElementType::Dropdown; }

 protected:
  void ConfigureByType() override {
    auto* d = dropdown.Get();
    if (!d || !config_) return;
    // The options go in before the index is set, because the index refers to them.
    d->AddOptions(config_->ItemsList);
    d->SetValueWithoutNotify(config_->DefaultSelectedIndex);
    listeners_.Add(d->OnValueChanged.Add([this](int index) {
      if (config_ && config_->OnSelectionChanged) config_->OnSelectionChanged(index);
    }));
  }
  void ReleaseControl() override {
    // Clearing here lets the next use begin with an empty list, since ConfigureByType adds options
    // without clearing first.
    if (auto* d = dropdown.Get()) d->ClearOptions();
  }
};

}  // namespace Corvane::Modules::UIConstructor::Elements
