#pragma once
// The piggy bank: it collects coins while the player completes levels and is broken
// open, for a purchase or a rewarded ad, to receive everything collected.
//
// It runs in cycles: an active window of ActiveTimeDuration hours, then a pause of
// DelayTimeDuration hours before the next cycle may start. A cycle freezes its
// minimum, maximum, coins per level and bundle when it starts, so a configuration
// change takes effect at the next start; the collected coins carry over from one
// cycle into the next (cut down to the new maximum).
//
// A layer without a PaymentItem, with a maximum of 0 or below, or with a minimum above
// its maximum is dropped for the layer below it.
#include <memory>

#include "commerce/store/StoreBundleItem.h"
#include "data/settings/BaseRemoteConfigSettings.h"
#include "engine/DateTime.h"
#include "foundation/PrefsDataService.h"

namespace Corvane::Models::Data::Settings::Events::PiggyBank {

namespace Base = Corvane::Models::Data::Settings::Base;

class PiggyBankGameEventSettings : public Base::RemoteConfigSettings<PiggyBankGameEventSettings> {
 public:
  PiggyBankGameEventSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_event_piggy_bank_settings", false, "GameEvents/PiggyBank"}) {}

  // A new cycle may start only for a level id at or above this.
  int UnlockLevelId = 0;
  // The fill from which the piggy bank can be opened.
  int MinCoinsAmount = 0;
  // The fill ceiling.
  int MaxCoinsAmount = 0;
  int CoinsRewardByLevel = 0;
  // Hours.
  int ActiveTimeDuration = 0;
  int DelayTimeDuration = 0;
  // The piggy shows full from the minimum on, not only at the maximum.
  bool ShowFullAnimationAfterMinAmount = false;
  Corvane::Modules::Shop::StoreBundleItem PaymentItem;

  void Initialize() override;
  void Update() override;

  // True while a cycle's active window runs. Otherwise, for a level id at or above
  // UnlockLevelId once the pause has ended, starts a new cycle now (local time) and
  // answers true; else false.
  bool IsAvailable(int levelId);
  // Starts a cycle at `start`: stores the two window ends and freezes the configured
  // values, then writes the piggy coins back to themselves (which clamps them to the
  // new maximum, flushes, reports and raises the change).
  void ResetPiggyBankTime(kiln::DateTime start);
  // coins >= MaxCoins, or ShowFullAnimationAfterMinAmount and coins >= MinCoins.
  bool IsShowFullAnimation(int coins) const;

  // The end of the active window and of the pause (local); the minimum date before
  // the first cycle. The active end is also written by the cheat panel.
  static kiln::DateTime ActiveTime();
  static void ActiveTime(kiln::DateTime value);
  static kiln::DateTime DelayTime();

  // The running cycle's frozen values, each defaulting to the configured one.
  int MinCoins() const;
  int MaxCoins() const;
  int CoinsRewardByLevelOfActivatedConfig() const;
  Corvane::Modules::Shop::StoreBundleItem PaymentItemOfActivatedConfig() const;

 private:
  // False, with a warning, when the values cannot run a piggy bank.
  bool IsValid() const;
  Quorvex::DataServices::Implementation::PrefsDataService& DataService() const;

  // Made when the object is initialised (or at first use).
  mutable std::shared_ptr<Quorvex::DataServices::Implementation::PrefsDataService> dataService_;
};

KILN_FIELDS(PiggyBankGameEventSettings, UnlockLevelId, MinCoinsAmount, MaxCoinsAmount, CoinsRewardByLevel,
            ActiveTimeDuration, DelayTimeDuration, ShowFullAnimationAfterMinAmount, PaymentItem)

}  // namespace Corvane::Models::Data::Settings::Events::PiggyBank
