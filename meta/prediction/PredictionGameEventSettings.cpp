#include "meta/prediction/PredictionGameEventSettings.h"

#include "engine/Log.h"

namespace Corvane::Models::Data::Settings::Events::Prediction {

// The prediction of the day comes with the meta game; until then it stays locked.
bool PredictionGameEventSettings::IsCooldownActiveForPredictionOpen() const {
  kiln::Log::Info("[PredictionGameEventSettings] IsCooldownActiveForPredictionOpen asked; the prediction is locked");
  return true;
}

// Least form: the containers come with the prediction feature, so there is none yet.
const Corvane::Models::Data::Settings::Common::GiftContainer::GiftContainerInfo*
PredictionGameEventSettings::CurrentPredictionContainerInfo() const {
  kiln::Log::Info("[PredictionGameEventSettings] CurrentPredictionContainerInfo asked; no containers yet");
  return nullptr;
}

}  // namespace Corvane::Models::Data::Settings::Events::Prediction
