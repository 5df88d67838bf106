#pragma once
// The header of a daily-bonus card: "Get" on a free card, the price on a purchase
// card, the watch-ad mark on an ad card. On the current ad card the mark and the
// header turn grey while the dialog's ad placement cannot show an ad.
#include <string>
#include <vector>

#include "commerce/store/StoreBundleItem.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/media/Material.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "meta/dailybonus/DailyBonusType.h"

namespace Corvane::Views::DailyBonus {

class DailyBonusItemHeaderView : public kiln::Component {
 public:
  static constexpr const char* kGetKey = "Dialog.DailyBonus.Item.Get";

  // Scene fields.
  kiln::Ref<kiln::CanvasGroup> headerGroupUnlocked;
  kiln::Ref<kiln::CanvasGroup> headerGroupLocked;
  std::vector<kiln::Ref<kiln::RichTextLabel>> labelsText;
  std::vector<kiln::Ref<kiln::Image>> imagesRewarded;
  // The background of the unlocked header, greyed with the mark.
  kiln::Ref<kiln::Image> unlockedHeader;
  std::string placementKey;
  kiln::MaterialPtr uiGrayScale;

  void Setup(Corvane::Modules::DailyBonus::DailyBonusType bonusType, bool isCurrent,
             const Corvane::Modules::Shop::StoreBundleItem& bundle, bool showHeader);
  // The unlocked header when opened, else the locked one when headers of locked cards
  // show: fades in at 0.55 s over 0.3 s.
  kiln::Sequence ShowAnimation(bool opened);
  // Becomes the current card: the unlocked header fades in over 0.2 s.
  kiln::Sequence UnlockAnimation();
  // Claimed: the unlocked header fades out over 0.2 s.
  kiln::Sequence CompletionAnimation();
  // Greys the current ad card while its placement cannot show an ad.
  void RefreshAvailability();

  bool IsCurrent() const { return isCurrent_; }

 private:
  Corvane::Modules::DailyBonus::DailyBonusType bonusType_ = Corvane::Modules::DailyBonus::DailyBonusType::None;
  bool isCurrent_ = false;
  bool showHeader_ = false;
};

}  // namespace Corvane::Views::DailyBonus
