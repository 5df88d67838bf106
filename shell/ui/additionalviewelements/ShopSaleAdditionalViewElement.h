#pragma once
// A sale tag shown while a long-term offer runs whose finish time the player has not
// yet acknowledged (by clicking the counter while the tag showed, opening the shop
// panel, or the offer timer running out). The tag fades in and out; a new fade drops
// the one still running, so a quick show after a hide never ends switched off.
// Its subscriptions end with the element.
#include <optional>
#include <vector>

#include "data/settings/common/LocalizedStrings.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RichTextLabel.h"
#include "shell/ui/additionalviewelements/abstracts/AdditionalViewElementBase.h"

namespace Corvane::Views::UI::AdditionalViewElements {

class ShopSaleAdditionalViewElement : public Abstracts::AdditionalViewElementBase {
 public:
  static constexpr float FadeDuration = 0.3f;

  // Scene-assigned.
  kiln::Ref<kiln::CanvasGroup> saleTag;
  kiln::Ref<kiln::RichTextLabel> saleText;

  // The finish time of the offer last acknowledged; the minimum date at first.
  static kiln::DateTime LastCheckedSaleFinishDate();
  // Stores it and flushes the preferences store.
  static void LastCheckedSaleFinishDate(kiln::DateTime value);

  ButtonElementType GetElementType() const override { return ButtonElementType::ShopSale; }
  void UpdateView(const ShopButtonElementInfo& settings) override;
  bool CanBeEnabledByOwnRule() override;
  void OnClick() override;

  void UpdateText();
  void DisableAvailabilityAndUpdateEnabledStates();

 protected:
  void InternalInitialize() override;
  void Enable() override;
  void Disable() override;

 private:
  void Fade(float end, bool deactivateAtEnd);

  std::optional<std::vector<Corvane::Models::Data::Settings::Common::LocalizedStrings>> cachedSaleLocalizedStrings_;
  kiln::SubscriptionBag subscriptions_;
};

}  // namespace Corvane::Views::UI::AdditionalViewElements
