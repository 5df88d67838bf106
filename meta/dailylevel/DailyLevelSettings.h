#pragma once
// Daily levels and their chests: which levels may be drawn, how many stars a potion
// needs, what a completed potion and the monthly chest pay, and which characters
// present the potions.
//
// The lists must hold something for the mode to work, so a layer whose restrictions,
// recipes or characters are empty, or whose characters leave the first chapter with
// none, does not apply (logged) and the next layer down is used.
#include <string_view>
#include <vector>

#include "data/settings/BaseRemoteConfigSettings.h"
#include "meta/dailylevel/DailyLevelCharacterInfo.h"
#include "meta/dailylevel/DailyLevelChestRewardInfo.h"
#include "meta/dailylevel/DailyLevelPotionRecipe.h"
#include "meta/dailylevel/DailyLevelRestrictions.h"
#include "meta/rewards/ReceiveItemInfo.h"

namespace Corvane::Models::Data::Settings::DailyLevel {

namespace Base = Corvane::Models::Data::Settings::Base;
namespace DL = Corvane::Modules::DailyLevel;

class DailyLevelSettings : public Base::RemoteConfigSettings<DailyLevelSettings> {
 public:
  DailyLevelSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_daily_level_settings", false, ""}) {}

  // The daily level opens from this unlocked level id on; the lock panel shows it + 1.
  int UnlockLevelId = 0;
  // How many recently drawn level ids the next draw leaves out.
  int MaxExcludeLevelCount = 0;
  // The daily header shows no ingredient counts, only the progress and the stars.
  bool HideIngredientsCount = false;
  std::vector<DL::DailyLevelRestrictions> LevelRestrictions;
  // From a completed daily level to the next one.
  int ResetLevelDelayMinutes = 0;
  // Per star, the share of the level's words that many ingredients must reach.
  std::vector<float> IngredientsProgress;
  std::vector<DL::DailyLevelPotionRecipe> PotionRecipes;
  // Coins per star a completed potion needed, and chest keys per completed potion.
  int CoinsPerPotionStarReward = 0;
  int KeysPerPotionReward = 0;
  // Coins per collected ingredient, both ends possible.
  int CoinsPerIngredientMinReward = 0;
  int CoinsPerIngredientMaxReward = 0;
  std::vector<DL::DailyLevelChestRewardInfo> ChestRewards;
  std::vector<DL::DailyLevelCharacterInfo> Characters;

  bool ApplyJson(std::string_view json) override;
  // Whether the lists hold what the mode needs; false with a log line naming what is missing.
  bool HasUsableLists() const;

  bool IsUnlocked(int unlockedLevelId) const { return unlockedLevelId >= UnlockLevelId; }
  // What a chest with that many keys holds, in list order: every entry naming an
  // item, unlocked, with a positive amount.
  std::vector<Corvane::Modules::Rewards::ReceiveItemInfo> ChestItems(int keys) const;
};

KILN_FIELDS(DailyLevelSettings, UnlockLevelId, MaxExcludeLevelCount, HideIngredientsCount, LevelRestrictions,
            ResetLevelDelayMinutes, IngredientsProgress, PotionRecipes, CoinsPerPotionStarReward, KeysPerPotionReward,
            CoinsPerIngredientMinReward, CoinsPerIngredientMaxReward, ChestRewards, Characters)

}  // namespace Corvane::Models::Data::Settings::DailyLevel
