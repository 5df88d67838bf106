#pragma once
// The character-bonus roulette: spins, recovery and the spin sale.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud {

namespace Base = Corvane::Models::Data::Settings::Base;

class ZavaruZuvudSettings : public Base::RemoteConfigSettings<ZavaruZuvudSettings> {
 public:
  ZavaruZuvudSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_didera_bonus_settings_v2", false, "GamePlay"}) {}
};

KILN_FIELDS(ZavaruZuvudSettings)

}  // namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud
