#pragma once
// The snapshot of the player's valuable state kept in the cloud store, as the
// engine's field-based JSON of these fields, in this order. A new record has empty
// lists, zeros and false.
#include <string>
#include <vector>

#include "engine/Json.h"

namespace Corvane::Modules::CloudSave {

struct HintSaveData {
  // The PlayerItem member name of the hint kind ("Rocket").
  std::string PlayerItemType;
  int HintCount = 0;
};
KILN_FIELDS(HintSaveData, PlayerItemType, HintCount)

struct LocaleProgressSaveData {
  std::string Locale;
  int UnlockedLevelId = 0;
  int DailyLevelChestKeysCount = 0;
};
KILN_FIELDS(LocaleProgressSaveData, Locale, UnlockedLevelId, DailyLevelChestKeysCount)

struct ProfileSaveData {
  // The profile statistic's integer value.
  int Key = 0;
  int Value = 0;
};
KILN_FIELDS(ProfileSaveData, Key, Value)

struct GameSaveData {
  std::vector<std::string> CompletedNonConsumableTransactionsId;
  int CoinsCount = 0;
  std::vector<HintSaveData> Hints;
  int StarBoxEventStars = 0;
  int ExtraWordsCount = 0;
  int VevovaDivozCount = 0;
  bool IsWelcomeGiftReceived = false;
  std::vector<LocaleProgressSaveData> LocaleProgresses;
  std::vector<ProfileSaveData> ProfileData;

  // The sum of the unlocked level ids over the languages (0 for none).
  int LevelsSum() const {
    int sum = 0;
    for (const auto& progress : LocaleProgresses) sum += progress.UnlockedLevelId;
    return sum;
  }
};
KILN_FIELDS(GameSaveData, CompletedNonConsumableTransactionsId, CoinsCount, Hints, StarBoxEventStars, ExtraWordsCount,
            VevovaDivozCount, IsWelcomeGiftReceived, LocaleProgresses, ProfileData)

}  // namespace Corvane::Modules::CloudSave
