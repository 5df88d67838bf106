#pragma once
// The player's progress through the levels, separately per language: the unlocked
// level, the unfinished main and daily crosswords, the daily-level record and the
// dictionary of found words. Nothing is cached: every read goes to the preferences
// store, so a language switch shows at the next read, and every write flushes.
// Raising the unlocked level and changing the daily chest keys request a cloud save.
#include <string>
#include <vector>

#include "engine/Event.h"
#include "meta/dailylevel/DailyLevelInfo.h"

namespace Corvane::Models::Data {

class PlayerGameProgress {
 public:
  static constexpr char kGameDictionaryPropertySeparator = ';';

  // Created on first use and kept for the run.
  static PlayerGameProgress& Instance();

  // Key builders, each + the language code.
  static std::string UnlockedLevelIdPropertyName(const std::string& code);
  static std::string CrosswordStatePropertyName(const std::string& code);
  static std::string DailyLevelCrosswordStatePropertyName(const std::string& code);
  static std::string DailyLevelInfoPropertyName(const std::string& code);
  static std::string GameDictionaryPropertyName(const std::string& code);

  // The current language's unlocked main level (0-based); it only grows.
  int UnlockedLevelId() const;
  // SetUnlockedLevelId for the current language, then a cloud save request and
  // UnlockedLevelIdChanged, also when the stored level stays higher.
  void UnlockedLevelId(int value);
  int UnlockedLevelIdWithLocale(const std::string& code) const;
  // Stores max(stored, levelId), flushes and sets the LevelId attribute to the stored value.
  void SetUnlockedLevelId(const std::string& code, int levelId);
  // A main level raises the unlocked level by one; every level then raises OnLevelCompleted.
  void LevelCompleted(bool isMainLevel);

  // The unfinished crossword texts of the current language; empty when none.
  std::string CrosswordState() const;
  void CrosswordState(const std::string& state);
  void ResetCrosswordState(const std::string& code);
  std::string DailyLevelCrosswordState() const;
  void DailyLevelCrosswordState(const std::string& state);
  void ResetDailyLevelCrosswordState(const std::string& code);

  // The stored record, or a new one when none is stored. A damaged stored record
  // reads as a new one, with an error log.
  Corvane::Modules::DailyLevel::DailyLevelInfo DailyLevelInfo() const;
  Corvane::Modules::DailyLevel::DailyLevelInfo DailyLevelInfoWithLocale(const std::string& code) const;
  // Stores the record for the current language; requests a cloud save when its chest
  // key count differs from the stored record's.
  void DailyLevelInfo(const Corvane::Modules::DailyLevel::DailyLevelInfo& value);
  void SetDailyLevelInfo(const std::string& code, const Corvane::Modules::DailyLevel::DailyLevelInfo& record);
  void ResetDailyLevelInfo(const std::string& code);

  // Found words, newest first, without empty or blank entries. A damaged stored
  // dictionary reads as empty, with an error log.
  std::vector<std::string> GameDictionary() const;
  std::vector<std::string> GameDictionaryWithLocale(const std::string& code) const;
  // Lower-cases and trims the word, then moves it (or puts it) at the front of the
  // current language's dictionary. A word that trims to nothing is ignored.
  void AddWordToGameDictionary(const std::string& word);
  // Stores the first GameDictionaryMaxWordsCount words (game-play settings); older
  // ones are dropped.
  void SetGameDictionary(const std::string& code, const std::vector<std::string>& words);

  kiln::Event<> UnlockedLevelIdChanged;
  kiln::Event<> OnLevelCompleted;

 private:
  PlayerGameProgress() = default;
  PlayerGameProgress(const PlayerGameProgress&) = delete;
  PlayerGameProgress& operator=(const PlayerGameProgress&) = delete;
};

}  // namespace Corvane::Models::Data
