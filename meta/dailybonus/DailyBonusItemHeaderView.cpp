/*
 * Picks a card's header content from its bonus type and fades one of two header groups in or out
 * as the card's state changes. Setup stores the type and state and hides both groups, so it must
 * come before ShowAnimation, which reveals at most one of them. The unlock and completion steps
 * update whether the card is current and then refresh the grey material, which depends on that
 * flag and on the ad placement.
 */
#include "meta/dailybonus/DailyBonusItemHeaderView.h"

#include "commerce/ads/AdsManager.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"
#include "foundation/localization/Localization.h"

namespace Corvane::Views::DailyBonus {

namespace {
using Corvane::Modules::DailyBonus::DailyBonusType;
// A card flip takes 0.44 s, so the header starts to appear 0.11 s after the flip ends.
constexpr float kShowDelay = 0.55f;
constexpr float kShowSeconds = 0.3f;
constexpr float kSwitchSeconds = 0.2f;

void Hide(const kiln::Ref<kiln::CanvasGroup>& group) {
  if (kiln::CanvasGroup* g = group.Get()) g->alpha = 0;
}
}  // namespace

void DailyBonusItemHeaderView::Setup(DailyBonusType bonusType, bool isCurrent,
                                     const Corvane::Modules::Shop::StoreBundleItem& bundle, bool showHeader) {
  bonusType_ = bonusType;
  isCurrent_ = isCurrent;
  showHeader_ = showHeader;
  std::string text;
  if (bonusType == DailyBonusType::Free) {
    auto* localization = Extensions::Localization::Localization::Instance();
    auto* controller = localization ? localization->Controller() : nullptr;
    text = controller ? controller->Get(kGetKey) : std::string(kGetKey);
  } else if (bonusType == DailyBonusType::Inapp) {
    text = bundle.DescriptionPayment.CurrentPayment.Price;
  }
  // Other types keep an empty text and hide their labels, so nothing remains from an earlier
  // setup.
  const bool labels = bonusType == DailyBonusType::Free || bonusType == DailyBonusType::Inapp;
  for (auto& ref : labelsText)
    if (kiln::RichTextLabel* label = ref.Get()) {
      label->SetText(text);
      label->GetGameObject().SetActive(labels);
    }
  for (auto& ref : imagesRewarded)
    if (kiln::Image* image = ref.Get()) image->GetGameObject().SetActive(bonusType == DailyBonusType::Rewarded);
  Hide(headerGroupUnlocked);
  Hide(headerGroupLocked);
  // Must follow the assignments above, because it reads the stored type and current flag.
  RefreshAvailability();
}

void DailyBonusItemHeaderView::RefreshAvailability() {
  bool grey = false;
  // Only the current ad card asks for its placement; all others fall through to the normal look.
  if (isCurrent_ && bonusType_ == DailyBonusType::Rewarded) {
    auto* placement = Corvane::Modules::Ads::AdsManager::Instance()->GetPlacement(placementKey);
    // A placement that cannot be found counts as one that cannot show an ad.
    grey = !placement || !placement->CanShow();
  }
  // Null is passed when the card is not grey, so that an earlier grey material is replaced.
  const kiln::MaterialPtr material = grey ? uiGrayScale : nullptr;
  for (auto& ref : imagesRewarded)
    if (kiln::Image* image = ref.Get()) image->SetMaterial(material);
  if (kiln::Image* header = unlockedHeader.Get()) header->SetMaterial(material);
}

kiln::Sequence DailyBonusItemHeaderView::ShowAnimation(bool opened) {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  // A locked card with showHeader_ off has no group to fade and returns an empty sequence.
  kiln::CanvasGroup* group = opened ? headerGroupUnlocked.Get() : (showHeader_ ? headerGroupLocked.Get() : nullptr);
  if (group) sequence.Insert(kShowDelay, kiln::DoFade(*group, 1, kShowSeconds));
  return sequence;
}

kiln::Sequence DailyBonusItemHeaderView::UnlockAnimation() {
  // Set before the refresh, which would otherwise skip the ad check for this card.
  isCurrent_ = true;
  RefreshAvailability();
  // The locked header vanishes at once, so the two headers do not overlap during the fade.
  Hide(headerGroupLocked);
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  if (kiln::CanvasGroup* group = headerGroupUnlocked.Get()) sequence.Append(kiln::DoFade(*group, 1, kSwitchSeconds));
  return sequence;
}

kiln::Sequence DailyBonusItemHeaderView::CompletionAnimation() {
  // Cleared first so that the refresh removes any grey before the header fades out.
  isCurrent_ = false;
  RefreshAvailability();
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  if (kiln::CanvasGroup* group = headerGroupUnlocked.Get()) sequence.Append(kiln::DoFade(*group, 0, kSwitchSeconds));
  return sequence;
}

}  // namespace Corvane::Views::DailyBonus
