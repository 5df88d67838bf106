/*
 * Copies the timing and look from the shop-button settings into the shine effect and switches that
 * effect on and off when the owning view decides.
 */
#include "shell/ui/additionalviewelements/CoinShineAdditionalViewElement.h"

namespace Corvane::Views::UI::AdditionalViewElements {

void CoinShineAdditionalViewElement::UpdateView(const ShopButtonElementInfo& settings) {
  auto* shine = shineEffect.Get();
  // The effect is a scene reference that may be unset; the element then does nothing.
  if (!shine) return;
  shine->player.loopDelay = static_cast<float>(settings.AnimationDelayInSeconds);
  shine->player.duration = static_cast<float>(settings.AnimationDurationInSeconds);
  shine->brightness = static_cast<float>(settings.Brightness);
  shine->width = static_cast<float>(settings.Width);
}

void CoinShineAdditionalViewElement::Enable() {
  if (auto* shine = shineEffect.Get()) shine->SetEnabled(true);
}

void CoinShineAdditionalViewElement::Disable() {
  if (auto* shine = shineEffect.Get()) shine->SetEnabled(false);
}

}  // namespace Corvane::Views::UI::AdditionalViewElements
