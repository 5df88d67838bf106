#pragma once
// One card of the daily-bonus dialog: its header, face and status mark, and the tap
// that asks the dialog to claim it.
#include <functional>
#include <map>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Sprite.h"
#include "meta/dailybonus/DailyBonusItem.h"
#include "meta/dailybonus/DailyBonusItemContentView.h"
#include "meta/dailybonus/DailyBonusItemHeaderView.h"
#include "meta/dailybonus/DailyBonusItemStatusView.h"

namespace Corvane::Views::DailyBonus {

class DailyBonusItemView : public kiln::Component {
 public:
  using ClickCallback = std::function<void(DailyBonusItemView*, kiln::Vector3 iconPosition)>;

  // Scene fields.
  kiln::Ref<DailyBonusItemHeaderView> headerView;
  kiln::Ref<DailyBonusItemContentView> contentView;
  kiln::Ref<DailyBonusItemStatusView> statusView;
  std::map<Corvane::Modules::DailyBonus::DailyBonusRewardType, kiln::SpritePtr> rewardIcons;

  // Set by the dialog view; called with the card and where its reward picture is.
  ClickCallback onClick;

  void Setup(const Corvane::Modules::DailyBonus::DailyBonusItem& data, bool opened, bool received, bool showHeader,
             bool showAll);
  // Nothing for a locked card while its contents stay hidden.
  kiln::Sequence ShowAnimation();
  // The card is claimed: the tick shows, the header goes.
  kiln::Sequence CompletedAnimation();
  // The card becomes the next to claim.
  kiln::Sequence UnlockAnimation();
  // Bound to the card's button.
  void OnClick();

  const Corvane::Modules::DailyBonus::DailyBonusItem& Data() const { return data_; }
  bool Opened() const { return opened_; }
  bool Received() const { return received_; }
  void SetOpened(bool opened) { opened_ = opened; }

 private:
  Corvane::Modules::DailyBonus::DailyBonusItem data_;
  bool opened_ = false;
  bool received_ = false;
  bool showHeader_ = false;
  bool showAll_ = false;
};

}  // namespace Corvane::Views::DailyBonus
