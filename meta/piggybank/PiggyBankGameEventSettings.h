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
};

KILN_FIELDS(PiggyBankGameEventSettings, MaxCoins)

}  // namespace Corvane::Models::Data::Settings::Events::PiggyBank
