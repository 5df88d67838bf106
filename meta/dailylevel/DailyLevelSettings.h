#pragma once
// Daily levels and their chests.
// Its members come with the feature that reads them; the registry already layers it.
#include <vector>

#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::DailyLevel {

namespace Base = Corvane::Models::Data::Settings::Base;

class DailyLevelSettings : public Base::RemoteConfigSettings<DailyLevelSettings> {
 public:
  DailyLevelSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_daily_level_settings", false, ""}) {}
  // The daily header shows no ingredient counts, only the progress and the stars.
  bool HideIngredientsCount = false;
  // The daily level opens from this unlocked level id on.
  int UnlockLevelId = 0;
  // Per star, the share of the level's words that many ingredients must reach.
  std::vector<float> IngredientsProgress;
  // Coins per collected ingredient, both ends possible.
  int CoinsPerIngredientMinReward = 0;
  int CoinsPerIngredientMaxReward = 0;
  // From a completed daily level to the next one.
  int ResetLevelDelayMinutes = 0;
};

KILN_FIELDS(DailyLevelSettings, HideIngredientsCount, UnlockLevelId, IngredientsProgress, CoinsPerIngredientMinReward,
            CoinsPerIngredientMaxReward, ResetLevelDelayMinutes)

}  // namespace Corvane::Models::Data::Settings::DailyLevel
