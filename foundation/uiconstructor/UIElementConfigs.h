/*
 * Plain data handed from the code that builds a row to the elements that show it. A config's
 * GetElementType is the key under which a root config stores it and by which the row finds it for
 * an element. The element then casts it to the class it expects, so type value and class must
 * agree. Elements share configs as pointers to const and do not alter them.
 */
#pragma once
// The element configs: what one element of a constructed row shows and whom it
// calls. Each answers the element type it configures.
#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "foundation/uiconstructor/UIElementType.h"

namespace Corvane::Modules::UIConstructor::Elements::Configs {

using Base::UIElementType;

// Polymorphic so that UIElementConfigured can recover the concrete class with
// dynamic_pointer_cast.
class UIElementConfig {
 public:
  virtual ~UIElementConfig() = default;
  virtual UIElementType GetElementType() const = 0;
};

class UIElementTextConfig : public UIElementConfig {
 public:
  explicit UIElementTextConfig(std::string text) : Text(std::move(text)) {}
  UIElementType GetElementType() const override { return UIElementType::Text; }
  std::string Text;
};

// Deriving from the text config lets a prescript element, which expects a UIElementTextConfig,
// accept it. Its own type keeps it apart from the main text, so one row can hold both.
class UIElementPrescriptConfig : public UIElementTextConfig {
 public:
  explicit UIElementPrescriptConfig(std::string text) : UIElementTextConfig(std::move(text)) {}
  UIElementType GetElementType() const override { return UIElementType::Prescript; }
};

class UIElementImageConfig : public UIElementConfig {
 public:
  explicit UIElementImageConfig(kiln::Color color) : Color(color) {}
  UIElementType GetElementType() const override { return UIElementType::Image; }
  kiln::Color Color;
};

class UIElementButtonConfig : public UIElementConfig {
 public:
  explicit UIElementButtonConfig(std::function<void()> onClick) : OnClick(std::move(onClick)) {}
  UIElementType GetElementType() const override { return UIElementType::Button; }
  // May be empty; the button element tests it before the call.
  std::function<void()> OnClick;
};

class UIElementToggleConfig : public UIElementConfig {
 public:
  UIElementToggleConfig(bool isOn, std::function<void(bool)> onValueChanged)
      : IsOn(isOn), OnValueChanged(std::move(onValueChanged)) {}
  UIElementType GetElementType() const override { return UIElementType::Toggle; }
  // The starting state, applied without notifying, so OnValueChanged hears only later changes.
  bool IsOn;
  std::function<void(bool)> OnValueChanged;
};

class UIElementInputFieldConfig : public UIElementConfig {
 public:
  explicit UIElementInputFieldConfig(std::function<void(const std::string&)> onGetText, std::string defaultText = {})
      : OnGetText(std::move(onGetText)), DefaultText(std::move(defaultText)) {}
  UIElementType GetElementType() const override { return UIElementType::InputField; }
  // Receives the field's whole text when the element's OnGetText runs, not the default text at
  // configuration.
  std::function<void(const std::string&)> OnGetText;
  std::string DefaultText;
};

class UIElementDropdownConfig : public UIElementConfig {
 public:
  UIElementDropdownConfig(std::vector<std::string> itemsList, std::function<void(int)> onSelectionChanged,
                          int defaultSelectedIndex)
      : ItemsList(std::move(itemsList)),
        OnSelectionChanged(std::move(onSelectionChanged)),
        DefaultSelectedIndex(defaultSelectedIndex) {}
  UIElementType GetElementType() const override { return UIElementType::Dropdown; }
  std::vector<std::string> ItemsList;
  std::function<void(int)> OnSelectionChanged;
  // Position in ItemsList to select at the start; the element applies it after the options are
  // added and without calling OnSelectionChanged.
  int DefaultSelectedIndex;
};

}  // namespace Corvane::Modules::UIConstructor::Elements::Configs
