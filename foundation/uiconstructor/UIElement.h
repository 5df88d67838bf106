#pragma once
// One element of a constructed row, wrapping one engine control. Configure stores a
// config of the element's own class and applies it; Release forgets it and resets
// the control (empty text, white image, toggle off, no options, no run-time
// listeners), so a reused row carries nothing of its previous use. Configuring never
// calls back into the caller: values are set before listeners are added.
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "foundation/uiconstructor/UIElementConfigs.h"

namespace Corvane::Modules::UIConstructor::Elements {

using ConfigPtr = std::shared_ptr<const Configs::UIElementConfig>;

class UIElement : public kiln::Component {
 public:
  virtual Base::UIElementType GetElementType() const = 0;
  virtual void Configure(ConfigPtr config) = 0;
  virtual void Release() = 0;

  // A binding the template made (kept for the element's life, never released).
  void KeepTemplateBinding(kiln::Subscription binding) { templateBindings_.Add(std::move(binding)); }

 private:
  kiln::SubscriptionBag templateBindings_;
};

template <class T>
class UIElementConfigured : public UIElement {
 public:
  const T* Config() const { return config_.get(); }

  void Configure(ConfigPtr config) override {
    config_ = std::dynamic_pointer_cast<const T>(config);
    ConfigureByType();
  }
  void Release() override {
    config_.reset();
    listeners_.Clear();
    ReleaseControl();
  }

 protected:
  virtual void ConfigureByType() = 0;
  virtual void ReleaseControl() = 0;

  std::shared_ptr<const T> config_;
  // The listeners added at run time, dropped on Release.
  kiln::SubscriptionBag listeners_;
};

}  // namespace Corvane::Modules::UIConstructor::Elements
