#pragma once
// The daily-bonus dialog's content: the title with the countdown and one card view per
// card of the page. The content grows open when the dialog shows and shrinks when it
// closes; a freshly drawn page flips its cards in one after another.
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "meta/dailybonus/DailyBonusGroup.h"
#include "meta/dailybonus/DailyBonusItemView.h"

namespace Corvane::Views::DailyBonus {

class DailyBonusDialogView : public kiln::Component {
 public:
  static constexpr const char* kTitleKey = "Dialog.DailyBonus.Title";
  // {0}, {1}, {2}: hours, minutes and seconds left, each two digits.
  static constexpr const char* kTitleTimerKey = "Dialog.DailyBonus.TitleTimer";

  // Scene fields.
  kiln::Ref<kiln::RichTextLabel> labelHeader;
  kiln::Ref<kiln::RectTransform> rectContent;
  kiln::Ref<kiln::Transform> groupItems;
  std::vector<kiln::Ref<DailyBonusItemView>> items;

  // Card view i shows card i of the page, opened up to the next card to claim after
  // `claimedIndex`, received up to it. Card views past the page's cards hide.
  void ShowPage(const Corvane::Modules::DailyBonus::DailyBonusGroup& page, int claimedIndex, bool showHeader,
                bool showAll);
  void ShowTitle();
  // The countdown title for `secondsLeft` (hours counted whole, so a full day reads 24).
  void ShowTimerTitle(long long secondsLeft);
  kiln::Sequence ShowAnimation(bool showAll, bool refreshed);
  kiln::Sequence CloseAnimation();
  // The card after `claimedIndex`, when there is one, unlocks.
  kiln::Sequence NextCardAnimation(int claimedIndex);

  // Texts of the current language; the key itself without a table.
  static std::string Localized(const std::string& key);

 private:
  std::optional<float> contentHeight_;
};

}  // namespace Corvane::Views::DailyBonus
