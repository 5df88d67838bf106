#include "meta/prediction/PredictionGameEventSettings.h"

#include "engine/Log.h"

namespace Corvane::Models::Data::Settings::Events::Prediction {

// The prediction of the day comes with the meta game; until then it stays locked.
bool PredictionGameEventSettings::IsCooldownActiveForPredictionOpen() const {
  kiln::Log::Info("[PredictionGameEventSettings] IsCooldownActiveForPredictionOpen asked; the prediction is locked");
  return true;
}

}  // namespace Corvane::Models::Data::Settings::Events::Prediction
