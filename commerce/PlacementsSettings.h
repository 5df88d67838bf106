#pragma once
// Offer placements of the game flow.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Placements {

namespace Base = Corvane::Models::Data::Settings::Base;

class PlacementsSettings : public Base::RemoteConfigSettings<PlacementsSettings> {
 public:
  PlacementsSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_placements_settings", false, ""}) {}
};

KILN_FIELDS(PlacementsSettings)

}  // namespace Corvane::Models::Data::Settings::Placements
