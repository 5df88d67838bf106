/*
 * Bundles the configs of one row and names the kind of row they belong to. The constructors of the
 * derived classes pass their arguments to Add, which files each under the type the config itself
 * reports, and UIElementRoot::Configure reads them back through Find. Since the map has one slot
 * per type, two elements of the same type in a row receive the same config. The entries are shared
 * pointers, so an element can keep its config after the root config is gone.
 */
#pragma once
// The root configs: one config per element type of a row, each stored under its own
// element type (a later one of the same type replaces an earlier one).
#include <map>
#include <memory>

#include "foundation/uiconstructor/UIElementConfigs.h"
#include "foundation/uiconstructor/UIElementRootType.h"

namespace Corvane::Modules::UIConstructor::ElementRoot::Configs {

using Elements::Base::UIElementType;
using ConfigPtr = std::shared_ptr<const Elements::Configs::UIElementConfig>;

class UIElementRootConfig {
 public:
  virtual ~UIElementRootConfig() = default;
  virtual UIElementRootType GetElementRootType() const = 0;
  // The entry for the type, or null.
  ConfigPtr Find(UIElementType type) const {
    // Uses find rather than operator[], which would insert an empty entry and is not available on
    // a const map.
    auto it = configs_.find(type);
    return it == configs_.end() ? nullptr : it->second;
  }

 protected:
  // Protected, so that the set of entries is decided by the derived classes.
  void Add(ConfigPtr config) {
    // A null config is dropped, and Find then returns null for its type. Reading the type in the
    // same statement is sound: std::move is only a cast, and the pointer is emptied by the
    // assignment, after the key has been computed.
    if (config) configs_[config->GetElementType()] = std::move(config);
  }

 private:
  std::map<UIElementType, ConfigPtr> configs_;
};

// Type is the bare enumerator name: DebugTitle expands to an override returning
// UIElementRootType::DebugTitle. It goes in the public section, and the macro is undefined after
// the last class.
#define RUNELEAF_ROOT_CONFIG_TYPE(Type) \
  UIElementRootType GetElementRootType() const override { return UIElementRootType::Type; }

class UIElementRootDebugTitleConfig : public UIElementRootConfig {
 public:
  explicit UIElementRootDebugTitleConfig(ConfigPtr text) { Add(std::move(text)); }
  RUNELEAF_ROOT_CONFIG_TYPE(DebugTitle)
};

class UIElementRootDebugButtonConfig : public UIElementRootConfig {
 public:
  // The parameter order does not decide where a config lands; its own element type does. Two text
  // configs passed here would leave only the later one.
  UIElementRootDebugButtonConfig(ConfigPtr button, ConfigPtr text, ConfigPtr image) {
    Add(std::move(button));
    Add(std::move(text));
    Add(std::move(image));
  }
  RUNELEAF_ROOT_CONFIG_TYPE(DebugButton)
};

class UIElementRootDebugToggleConfig : public UIElementRootConfig {
 public:
  UIElementRootDebugToggleConfig(ConfigPtr toggle, ConfigPtr text) {
    Add(std::move(toggle));
    Add(std::move(text));
  }
  RUNELEAF_ROOT_CONFIG_TYPE(DebugToggle)
};

class UIElementRootDebugInputFieldConfig : public UIElementRootConfig {
 public:
  UIElementRootDebugInputFieldConfig(ConfigPtr inputField, ConfigPtr text) {
    Add(std::move(inputField));
    Add(std::move(text));
  }
  RUNELEAF_ROOT_CONFIG_TYPE(DebugInputField)
};

// Reuses the input field row's two entries and adds a third, then overrides the row type again so
// that the row is not taken for a plain DebugInputField.
class UIElementRootDebugInputFieldWithPrescriptConfig : public UIElementRootDebugInputFieldConfig {
 public:
  // The prescript sits between the other two parameters, though it is added last; with three
  // different element types the order of adding has no effect.
  UIElementRootDebugInputFieldWithPrescriptConfig(ConfigPtr inputField, ConfigPtr prescript, ConfigPtr text)
      : UIElementRootDebugInputFieldConfig(std::move(inputField), std::move(text)) {
    Add(std::move(prescript));
  }
  RUNELEAF_ROOT_CONFIG_TYPE(DebugInputFieldWithPrescript)
};

class UIElementRootDebugDropdownConfig : public UIElementRootConfig {
 public:
  explicit UIElementRootDebugDropdownConfig(ConfigPtr dropdown) { Add(std::move(dropdown)); }
  RUNELEAF_ROOT_CONFIG_TYPE(DebugDropdown)
};

// Supplies a button config only, so any other kind of element in the template is reset and logged
// when the row is configured.
class UIElementRootQuestActivationButtonConfig : public UIElementRootConfig {
 public:
  explicit UIElementRootQuestActivationButtonConfig(ConfigPtr button) { Add(std::move(button)); }
  RUNELEAF_ROOT_CONFIG_TYPE(QuestActivationButton)
};

class UIElementRootPredictionOpenButtonConfig : public UIElementRootConfig {
 public:
  explicit UIElementRootPredictionOpenButtonConfig(ConfigPtr button) { Add(std::move(button)); }
  RUNELEAF_ROOT_CONFIG_TYPE(PredictionOpenButton)
};

#undef RUNELEAF_ROOT_CONFIG_TYPE

}  // namespace Corvane::Modules::UIConstructor::ElementRoot::Configs
