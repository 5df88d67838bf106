#pragma once
// The prediction of the day.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"
#include "data/settings/common/giftcontainer/GiftContainerInfo.h"
#include "engine/Event.h"

namespace Corvane::Models::Data::Settings::Events::Prediction {

namespace Base = Corvane::Models::Data::Settings::Base;

class PredictionGameEventSettings : public Base::RemoteConfigSettings<PredictionGameEventSettings> {
 public:
  PredictionGameEventSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_event_prediction_settings", false, "GameEvents/Prediction"}) {}

  // True while the prediction is locked or its open cooldown runs.
  bool IsCooldownActiveForPredictionOpen() const;
  // The prediction's gift container for the player's unlocked level, or null.
  const Corvane::Models::Data::Settings::Common::GiftContainer::GiftContainerInfo* CurrentPredictionContainerInfo() const;

  // The open-cooldown timer reported its end.
  static inline kiln::Event<> OnPredictionOpenCooldownTimerEnd;
  // The reward was taken and the next cooldown started.
  static inline kiln::Event<> OnPredictionRewardReceived;
};

KILN_FIELDS(PredictionGameEventSettings)

}  // namespace Corvane::Models::Data::Settings::Events::Prediction
