#pragma once
// A small decoration beside the coin counter that draws the eye to the shop. The
// owner decides which elements show (by the shop-button settings and each element's
// own rule); an element asks its owner to decide again through
// UpdateEnabledStateFromOutside. Setting Enabled always runs Enable or Disable, also
// when the value does not change.
#include <functional>

#include "commerce/ShopButtonSettings.h"
#include "engine/Component.h"

namespace Corvane::Views::UI::AdditionalViewElements::Abstracts {

class AdditionalViewElementBase : public kiln::Component {
 public:
  using ShopButtonElementInfo = Corvane::Models::Data::Settings::Store::ShopButtonElementInfo;
  using ButtonElementType = Corvane::Models::Data::Settings::Store::ButtonElementType;

  void Initialize(std::function<void()> elementsUpdateAction);
  bool Enabled() const { return enabled_; }
  void Enabled(bool value);
  void UpdateEnabledStateFromOutside();

  virtual void OnClick() {}
  virtual ButtonElementType GetElementType() const = 0;
  virtual void UpdateView(const ShopButtonElementInfo& settings) = 0;
  virtual bool CanBeEnabledByOwnRule() = 0;

 protected:
  virtual void InternalInitialize() {}
  virtual void Enable() = 0;
  virtual void Disable() = 0;

 private:
  bool enabled_ = false;
  std::function<void()> tryEnableElementFromOutside_;
};

}  // namespace Corvane::Views::UI::AdditionalViewElements::Abstracts
