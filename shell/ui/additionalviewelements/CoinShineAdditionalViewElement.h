#pragma once
// A shine sweeping over the coin image; its own rule always holds.
#include "engine/Object.h"
#include "engine/ui/ShineEffect.h"
#include "shell/ui/additionalviewelements/abstracts/AdditionalViewElementBase.h"

namespace Corvane::Views::UI::AdditionalViewElements {

class CoinShineAdditionalViewElement : public Abstracts::AdditionalViewElementBase {
 public:
  // Scene-assigned.
  kiln::Ref<kiln::ShineEffect> shineEffect;

  ButtonElementType GetElementType() const override { return ButtonElementType::CoinShine; }
  void UpdateView(const ShopButtonElementInfo& settings) override;
  bool CanBeEnabledByOwnRule() override { return true; }

 protected:
  void Enable() override;
  void Disable() override;
};

}  // namespace Corvane::Views::UI::AdditionalViewElements
