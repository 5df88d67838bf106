/*
 * Shows a sale tag until the player has acknowledged the running offer, which is remembered as
 * that offer's finish time in the preferences. Acknowledging writes the date and then asks the
 * owning view to decide again; the view calls CanBeEnabledByOwnRule, finds the dates equal and
 * hides the tag. Offer activation and language changes leave the stored date alone.
 */
#include "shell/ui/additionalviewelements/ShopSaleAdditionalViewElement.h"

#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "data/settings/common/LocalizedStringsExtensions.h"
#include "commerce/shop/ShopPanelController.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/tween/UiShortcuts.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "foundation/localization/Localization.h"

namespace Corvane::Views::UI::AdditionalViewElements {

using Corvane::Models::Data::PlayerPrefsKeys;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::Store::OffersSettings;
using Corvane::Utils::PlayerPrefsExtensions;

kiln::DateTime ShopSaleAdditionalViewElement::LastCheckedSaleFinishDate() {
  return PlayerPrefsExtensions::GetDateTime(PlayerPrefsKeys::kShopButtonLastCheckedSaleFinishDate,
                                            kiln::DateTime::MinValue());
}

void ShopSaleAdditionalViewElement::LastCheckedSaleFinishDate(kiln::DateTime value) {
  PlayerPrefsExtensions::SetDateTime(PlayerPrefsKeys::kShopButtonLastCheckedSaleFinishDate, value);
  kiln::PlayerPrefs::Save();
}

void ShopSaleAdditionalViewElement::InternalInitialize() {
  // Starts transparent, so the first Enable fades in.
  if (auto* tag = saleTag.Get()) tag->alpha = 0;
  kiln::Ref<ShopSaleAdditionalViewElement> self = this;
  subscriptions_ += OffersSettings::OnLongTermOfferActivation.Add([self] {
    if (self) self->UpdateEnabledStateFromOutside();
  });
  subscriptions_ += OffersSettings::OnActivatedOfferTimerEnd.Add([self] {
    if (self) self->DisableAvailabilityAndUpdateEnabledStates();
  });
  subscriptions_ += Corvane::Modules::Shop::ShopPanelController::OnScreenPanelSelected.Add([self] {
    if (self) self->DisableAvailabilityAndUpdateEnabledStates();
  });
  // IsNull is asked before Instance, so the element also works without localization; the text then
  // has no language-change refresh.
  auto* localization = Extensions::Localization::Localization::IsNull()
                           ? nullptr
                           : Extensions::Localization::Localization::Instance()->Controller();
  if (localization)
    subscriptions_ += localization->AddOnLanguageChange([self] {
      if (self) self->UpdateText();
    });
}

void ShopSaleAdditionalViewElement::UpdateView(const ShopButtonElementInfo& settings) {
  // Kept so that a language change can pick the text again without new settings.
  cachedSaleLocalizedStrings_ = settings.Text;
  UpdateText();
}

void ShopSaleAdditionalViewElement::UpdateText() {
  auto* label = saleText.Get();
  if (!label) return;
  label->SetText(cachedSaleLocalizedStrings_
                     ? Corvane::Models::Data::Settings::Common::LocalizedStringsExtensions::GetCurrentLanguageText(
                           *cachedSaleLocalizedStrings_)
                     : std::string());
}

bool ShopSaleAdditionalViewElement::CanBeEnabledByOwnRule() {
  const auto& offers = GameSettings::Instance().OffersSettings;
  // Compares for inequality, not order. With 10 March stored, a sale that ends on 20 March shows,
  // and so does one whose finish moved to 8 March, provided it is active.
  return LastCheckedSaleFinishDate() != offers.OfferSaleFinishTime() && offers.OfferSaleIsActive();
}

void ShopSaleAdditionalViewElement::OnClick() {
  // A click while the tag is hidden, for example behind an element with a better priority, must
  // not count as having seen the sale.
  if (Enabled()) DisableAvailabilityAndUpdateEnabledStates();
}

void ShopSaleAdditionalViewElement::DisableAvailabilityAndUpdateEnabledStates() {
  // Stored first, since the owner's decision reads this date; asking earlier would leave the tag
  // on.
  LastCheckedSaleFinishDate(GameSettings::Instance().OffersSettings.OfferSaleFinishTime());
  UpdateEnabledStateFromOutside();
}

void ShopSaleAdditionalViewElement::Enable() {
  // The object was deactivated at the end of the last fade-out, so it has to be active again
  // before the tag fades in.
  GetGameObject().SetActive(true);
  Fade(1, false);
}

void ShopSaleAdditionalViewElement::Disable() { Fade(0, true); }

void ShopSaleAdditionalViewElement::Fade(float end, bool deactivateAtEnd) {
  kiln::Tweening::Kill(static_cast<const kiln::Object*>(this));
  auto* tag = saleTag.Get();
  if (!tag) {
    // With no tag there is no fade whose end could deactivate the object, so it happens at once.
    if (deactivateAtEnd) GetGameObject().SetActive(false);
    return;
  }
  kiln::Tween fade = kiln::DoFade(*tag, end, FadeDuration).SetId(static_cast<const kiln::Object*>(this));
  if (!deactivateAtEnd) return;
  kiln::Ref<ShopSaleAdditionalViewElement> self = this;
  // Deactivation waits for the fade to end, or the tag would vanish without fading.
  fade.OnComplete([self] {
    if (self) self->GetGameObject().SetActive(false);
  });
}

}  // namespace Corvane::Views::UI::AdditionalViewElements
