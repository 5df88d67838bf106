#pragma once
// The daily-level record of one language, stored as JSON of its fields by the
// player progress, with the rules of the mode: the level draw under the player's
// restriction, the potion and its character, the potion reward and the monthly chest.
// Times are ticks of the local date and time. Only Save and the operations that say
// so store anything.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "engine/Json.h"
#include "meta/dailylevel/DailyLevelCharacter.h"
#include "meta/dailylevel/DailyLevelRestrictions.h"

namespace Corvane::Models::Data {
class LevelInfo;
}

namespace Corvane::Modules::DailyLevel {

struct DailyLevelPotionRecipe;

// What a completed potion paid.
struct DailyLevelPotionReward {
  int Coins = 0;
  int Keys = 0;
};

struct DailyLevelInfo {
  int TotalPotionsComplete = 0;
  int ChestKeysCount = 0;
  int PotionStarsCount = 0;
  // -1: no potion generated yet.
  int PotionMaxStarsCount = -1;
  // The potion's picture, 0 to the number of pictures - 1.
  int PotionIndex = 0;
  // -1: no daily level chosen, or it was completed.
  int LevelId = -1;
  // From when a daily level is available; 0 (the minimum date) makes one available at once.
  int64_t ResetLevelTimestamp = 0;
  // Stars of the last completed daily level, shown once on the play button.
  int LevelStarsCount = 0;
  // The current potion's DailyLevelCharacter member name.
  std::string CharacterName;
  // The month number (1-12) of records stored before ChestOpenTimestamp existed; read
  // only while ChestOpenTimestamp is 0, never written.
  int ChestMonth = 0;
  // From when the chest can be opened; 0 in records that only know ChestMonth.
  int64_t ChestOpenTimestamp = 0;
  // Recently drawn level ids, most recent first.
  std::vector<int> ExcludedLevelIds;

  // A record for a player who never met the mode: its chest runs to next month.
  static DailyLevelInfo New();
  // 00:00 of the first day of the month after `now`'s.
  static kiln::DateTime FirstDayOfNextMonth(kiln::DateTime now);

  // Stores this record as the current language's (a cloud save follows a key change).
  void Save() const;

  void ResetLevel() { LevelId = -1; }
  void ResetLevelTimer() { ResetLevelTimestamp = 0; }
  void ResetPotion() { PotionMaxStarsCount = -1; }
  bool HasActivePotion() const { return PotionMaxStarsCount >= 0; }
  bool HasLevelId() const { return LevelId >= 0; }
  bool IsPotionComplete() const { return HasActivePotion() && PotionStarsCount >= PotionMaxStarsCount; }
  kiln::DateTime ResetLevelTime() const;
  kiln::DateTime ChestOpenTime() const;
  // Whether the reset time has come (local time ticks).
  bool IsLevelAvailable(int64_t nowTicks) const { return nowTicks >= ResetLevelTimestamp; }
  bool IsLevelAvailable() const;

  // The chest empties and next opens on the first day of next month.
  void ResetChest();
  void ResetChest(kiln::DateTime now);
  bool IsChestReady() const;
  bool IsChestReady(kiln::DateTime now) const;

  static std::string CharacterUseCountPropertyName(const std::string& characterName);
  static int CharacterUseCount(const std::string& characterName);

  // Puts the id first and keeps the newest MaxExcludeLevelCount ids.
  void ExcludeLevel(int levelId);
  // The restriction for the potions completed so far; the first of equal thresholds,
  // the first entry when none is reached, a default one when there is no list.
  DailyLevelRestrictions GetLevelRestriction() const;
  // A picture in [0, maxPotionIndex), the stars by the recipe for the potions
  // completed so far, and a character (GetCharacter). The caller saves.
  void GenerateNewPotion(int maxPotionIndex);
  // Of the characters eligible at the chapter of the player's unlocked level (or at
  // `chapter`), one of the least used, drawn at random; the drawn one's use count
  // becomes 2, every other eligible one's 1 (stored), so with two or more the same
  // one never comes twice in a row. None when no character is eligible.
  DailyLevelCharacter GetCharacter();
  DailyLevelCharacter GetCharacter(int chapter);

  // The day's level: the chosen one while LevelId is set; otherwise a new draw under
  // the restriction without the excluded ids, then, when none is left, without the
  // exclusions, then under the first restriction alone. A drawn level is chosen,
  // excluded and saved. Null (logged) when no level of the pack can be played.
  std::shared_ptr<Corvane::Models::Data::LevelInfo> ChooseLevel();

  // Applies a completed potion (stars ≥ need): the stars beyond the need carry over,
  // the potion's coins are added silently, the keys go to the chest, a new potion is
  // generated and the record saved; then the profile and analytics reports.
  DailyLevelPotionReward CompletePotion(int maxPotionIndex);
  // After the chest's items were received: the chest empties (saved) and today's
  // opened-chest count grows.
  void ChestOpened();
};
KILN_FIELDS(DailyLevelInfo, TotalPotionsComplete, ChestKeysCount, PotionStarsCount, PotionMaxStarsCount, PotionIndex,
            LevelId, ResetLevelTimestamp, LevelStarsCount, CharacterName, ChestMonth, ChestOpenTimestamp,
            ExcludedLevelIds)

}  // namespace Corvane::Modules::DailyLevel
