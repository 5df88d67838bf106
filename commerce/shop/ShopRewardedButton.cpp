/*
 * Connects a button's click to a handler and shows a localized label for the bundle given to Init.
 */
#include "commerce/shop/ShopRewardedButton.h"

#include "engine/Log.h"
#include "foundation/localization/Localization.h"

namespace Corvane::Views::Shop {

void ShopRewardedButton::Awake() {
  // A button set in the scene wins; the component lookup is only the fallback.
  if (!button.Get()) button = GetComponent<kiln::Button>();
  if (kiln::Button* b = button.Get()) click_ = b->OnClick.Add([this] { OnClick(); });
}

void ShopRewardedButton::Init(const Corvane::Modules::Shop::StoreBundleItem& bundle, const std::string& labelKey) {
  bundle_ = bundle;
  labelKey_ = labelKey;
  kiln::RichTextLabel* text = label.Get();
  auto* localization = Extensions::Localization::Localization::Instance();
  auto* controller = localization ? localization->Controller() : nullptr;
  // Without a label or controller the text stays as it was, but the bundle and key are kept.
  if (text && controller) text->SetText(controller->Get(labelKey));
}

void ShopRewardedButton::OnClick() {
  // A tap before Init logs an empty id.
  kiln::Log::Info("[ShopRewardedButton] rewarded ad asked for the bundle " + (bundle_ ? bundle_->Id : std::string()) +
                  "; no ad to show yet");
}

}  // namespace Corvane::Views::Shop
