#pragma once
// The star box event.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Events::StarBox {

namespace Base = Corvane::Models::Data::Settings::Base;

class StarBoxGameEventSettings : public Base::RemoteConfigSettings<StarBoxGameEventSettings> {
 public:
  StarBoxGameEventSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_event_star_box_settings", false, "GameEvents/StarBox"}) {}
};

KILN_FIELDS(StarBoxGameEventSettings)

}  // namespace Corvane::Models::Data::Settings::Events::StarBox
