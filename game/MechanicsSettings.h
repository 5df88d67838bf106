#pragma once
// Which crossword mechanics run on which levels.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::GamePlay {

namespace Base = Corvane::Models::Data::Settings::Base;

class MechanicsSettings : public Base::RemoteConfigSettings<MechanicsSettings> {
 public:
  MechanicsSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_event_mechanics_settings", false, "GamePlay"}) {}
};

KILN_FIELDS(MechanicsSettings)

}  // namespace Corvane::Models::Data::Settings::GamePlay
