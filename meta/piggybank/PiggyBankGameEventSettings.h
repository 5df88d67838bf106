#pragma once
// The piggy bank event.
// Members arrive with the features that read them.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Events::PiggyBank {

namespace Base = Corvane::Models::Data::Settings::Base;

class PiggyBankGameEventSettings : public Base::RemoteConfigSettings<PiggyBankGameEventSettings> {
 public:
  PiggyBankGameEventSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_event_piggy_bank_settings", false, "GameEvents/PiggyBank"}) {}

  // The most coins the piggy bank holds.
  int MaxCoins = 0;
  // The fill at which the bank may first be opened.
  int MinCoins = 0;

  // Least forms until the piggy-bank event arrives: it is never available and adds
  // nothing per level.
  bool IsAvailable(int /*levelId*/) const { return false; }
  int CoinsRewardByLevelOfActivatedConfig() const { return 0; }
};

KILN_FIELDS(PiggyBankGameEventSettings, MaxCoins, MinCoins)

}  // namespace Corvane::Models::Data::Settings::Events::PiggyBank
