#pragma once
// The prediction of the day.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Events::Prediction {

namespace Base = Corvane::Models::Data::Settings::Base;

class PredictionGameEventSettings : public Base::RemoteConfigSettings<PredictionGameEventSettings> {
 public:
  PredictionGameEventSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_event_prediction_settings", false, "GameEvents/Prediction"}) {}
};

KILN_FIELDS(PredictionGameEventSettings)

}  // namespace Corvane::Models::Data::Settings::Events::Prediction
