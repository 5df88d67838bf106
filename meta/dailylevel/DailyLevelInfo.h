#pragma once
// The daily-level record of one language, stored as JSON of its fields by the
// player progress.
//
// Least form: the record and its new-record values. Its operations (level reset,
// save, availability) and the chest reset come with the daily level.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Json.h"

namespace Corvane::Modules::DailyLevel {

struct DailyLevelInfo {
  int TotalPotionsComplete = 0;
  int ChestKeysCount = 0;
  int PotionStarsCount = 0;
  // -1: no potion generated yet.
  int PotionMaxStarsCount = -1;
  int PotionIndex = 0;
  // -1: no daily level chosen, or it was completed.
  int LevelId = -1;
  // Ticks of the local time from which a daily level is available; 0 (the minimum
  // date) makes one available at once.
  int64_t ResetLevelTimestamp = 0;
  int LevelStarsCount = 0;
  std::string CharacterName;
  int ChestMonth = 0;
  int64_t ChestOpenTimestamp = 0;
  // Recently chosen level ids, most recent first.
  std::vector<int> ExcludedLevelIds;

  // No daily level chosen: the next one is drawn afresh.
  void ResetLevel() { LevelId = -1; }
  // Whether the reset time has come (local time ticks).
  bool IsLevelAvailable(int64_t nowTicks) const { return nowTicks >= ResetLevelTimestamp; }
};
KILN_FIELDS(DailyLevelInfo, TotalPotionsComplete, ChestKeysCount, PotionStarsCount, PotionMaxStarsCount, PotionIndex,
            LevelId, ResetLevelTimestamp, LevelStarsCount, CharacterName, ChestMonth, ChestOpenTimestamp,
            ExcludedLevelIds)

}  // namespace Corvane::Modules::DailyLevel
