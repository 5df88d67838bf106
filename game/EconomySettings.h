#pragma once
// Coin rewards and prices of the level flow.
// Members arrive with the features that read them.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::GamePlay {

namespace Base = Corvane::Models::Data::Settings::Base;

class EconomySettings : public Base::RemoteConfigSettings<EconomySettings> {
 public:
  EconomySettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_economy_settings", false, "GamePlay"}) {}

  // The coins of a new player.
  int InitCoinsCount = 0;
};

KILN_FIELDS(EconomySettings, InitCoinsCount)

}  // namespace Corvane::Models::Data::Settings::GamePlay
