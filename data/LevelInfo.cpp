/*
 * Builds a playable level from sources tried in order: the text stored for this type and language,
 * the current pack, and, when that pack was downloaded, the built-in one. Both constructors first
 * bring LevelsCache in line with the chosen language, then call Build, which parses with
 * LevelParser and accepts a result only when IsComplete agrees. Build writes what it serves back
 * to PlayerPrefs, except for the type None, so the next build of the same number finds the same
 * text.
 */
#include "data/LevelInfo.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>

#include "analytics/AnalyticsHelper.h"
#include "data/LevelParser.h"
#include "data/LevelsCache.h"
#include "data/LocaleLevelsSettings.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "foundation/ArrayUtils.h"

namespace Corvane::Models::Data {

namespace {

using Settings::GamePlay::Levels::LocaleLevelsSettings;

constexpr const char* Tag = "[LevelInfo] ";

// The level id of an unfinished crossword's record; nullopt when it has none.
std::optional<int> CrosswordStateLevelId(const std::string& state) {
  kiln::Json json = kiln::ParseJson(state);
  if (!json.is_object()) return std::nullopt;
  auto it = json.find("LevelId");
  if (it == json.end() || !it->is_number_integer()) return std::nullopt;
  auto n = it->get<long long>();
  // Checked before narrowing: an id of 3000000000 reads as none instead of turning into some other
  // level's number.
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(n);
}

int ToInt(size_t n) { return n > static_cast<size_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : static_cast<int>(n); }

}  // namespace

LevelInfo::LevelInfo(int levelId, LevelType type) : Type(type), levelId_(levelId) {
  try {
    // The cache holds the words of one language at a time, so a changed language reloads it before
    // anything is read.
    if (Settings::PlayerSystemSettings::LocaleName() != LevelsCache::CachedWordsLocale()) LevelsCache::CacheData();
    Build();
  } catch (const std::exception& e) {
    Fail(e.what());
  }
}

LevelInfo::LevelInfo(const Corvane::Modules::DailyLevel::DailyLevelRestrictions& levelRestrictions,
                     const std::vector<int>& excludedLevelIds, LevelType type)
    : Type(type) {
  try {
    if (Settings::PlayerSystemSettings::LocaleName() != LevelsCache::CachedWordsLocale()) LevelsCache::CacheData();
    std::unordered_set<int> excluded(excludedLevelIds.begin(), excludedLevelIds.end());
    std::vector<int> candidates;
    // Candidates are indexes into the pack, the same numbers the excluded list holds.
    for (size_t i = 0; i < LevelsCache::CachedLevels().Count(); ++i) {
      int index = ToInt(i);
      if (excluded.contains(index)) continue;
      kiln::Json level;
      try {
        level = LevelsCache::CachedLevels().Object(index);
      } catch (const std::exception&) {
        continue;  // an element that does not read is no candidate
      }
      const kiln::Json* list = nullptr;
      if (level.is_object())
        if (auto c = level.find("crossword"); c != level.end() && c->is_object())
          if (auto l = c->find("list"); l != c->end() && l->is_array()) list = &*l;
      // A level without a readable word list is passed over, as is one with too few words: with a
      // minimum of 5, a list of 4 is skipped.
      if (!list || ToInt(list->size()) < levelRestrictions.MinWordsCount) continue;
      size_t longest = 0;
      for (const auto& word : *list)
        if (word.is_object())
          if (auto w = word.find("w"); w != word.end() && w->is_string())
            longest = std::max(longest, kiln::Text::Utf16Length(kiln::Text::Trim(w->get_ref<const std::string&>())));
      // The longest word is measured trimmed, in UTF-16 units: with a maximum of 6, a single word
      // of 7 rules the level out.
      if (ToInt(longest) <= levelRestrictions.MaxPatternLength) candidates.push_back(index);
    }
    if (candidates.empty()) throw std::runtime_error("no level meets the daily-level restrictions");
    // Until this draw levelId_ is 0, so a failure before it is logged as level 0.
    levelId_ = candidates[static_cast<size_t>(kiln::Random::Range(0, ToInt(candidates.size())))];
    Build();
  } catch (const std::exception& e) {
    Fail(e.what());
  }
}

void LevelInfo::Fail(const std::string& what) const {
  kiln::Log::Error("Error loading level " + std::to_string(levelId_) + ". Locale: " + LevelsCache::CachedWordsLocale() +
                   ". Exception: " + what);
}

void LevelInfo::Build() {
  const std::string locale = LevelsCache::CachedWordsLocale();
  std::optional<SavedLevelInfo> saved = GetSavedLevelInfo(Type, locale);
  // A record for another number is not used; it is overwritten once this level has been served.
  bool savedForThisLevel = saved && saved->LevelId == levelId_;
  bool openedInOldBuild = false;

  // A level in progress from a build that stored no level texts is pinned to the
  // built-in pack's level, which is what that build served.
  if (!saved && Type != LevelType::None) {
    auto& progress = PlayerGameProgress::Instance();
    std::string state = Type == LevelType::DailyLevel ? progress.DailyLevelCrosswordState() : progress.CrosswordState();
    // A state without a readable id gives nullopt, which equals no number, so such a level is not
    // pinned.
    if (!state.empty() && CrosswordStateLevelId(state) == levelId_) {
      LevelsArray builtIn = LevelsCache::ConfigOf(locale).GetLevels(true);
      kiln::Json object = builtIn.Object(GetValidLevelId(levelId_, ToInt(builtIn.Count()), false, false));
      LevelParser::Parse(*this, object, kLevelSourceDefaultResourceValue);
      if (IsComplete()) {
        // Storing the record at once means the next build finds it and skips this step. This build
        // goes on into the stored-text branch below, which parses the same text again and returns.
        saved = SavedLevelInfo{levelId_, object.dump(), kLevelSourceDefaultResourceValue};
        SetSavedLevelInfo(Type, locale, *saved);
        savedForThisLevel = openedInOldBuild = true;
      }
    }
  }

  if (savedForThisLevel) {
    try {
      LevelParser::Parse(*this, kiln::ParseJsonOrThrow(saved->LevelInfo), saved->LevelSource);
      if (IsComplete()) return;
      throw std::runtime_error("it is empty or partial");
    } catch (const std::exception& e) {
      // Only whole levels are stored, so this is damaged storage: serve the pack's level.
      kiln::Log::Error(std::string(Tag) + "The stored text of level " + std::to_string(levelId_) + " (" + locale +
                       ") cannot be played: " + e.what() + "; the pack serves the level");
      // Both flags must be cleared, or GetValidLevelId would return a number past the pack's end
      // unchanged instead of mapping it into the pack.
      savedForThisLevel = openedInOldBuild = false;
    }
  }

  int validId = GetValidLevelId(levelId_, ToInt(LevelsCache::CachedLevels().Count()), openedInOldBuild, savedForThisLevel);
  kiln::Json served;
  // The built-in pack has nothing to fall back on: an incomplete level throws to the constructor,
  // which logs it.
  if (LevelsCache::AreLevelsTakenFromResources()) {
    served = LevelsCache::CachedLevels().Object(validId);
    LevelParser::Parse(*this, served, kLevelSourceDefaultResourceValue);
    if (!IsComplete()) throw std::runtime_error("the built-in level " + std::to_string(validId) + " is empty or partial");
  } else {
    std::string source = LevelsCache::ConfigOf(locale).LastLoadedLevelsUrl();
    try {
      served = LevelsCache::CachedLevels().Object(validId);
      LevelParser::Parse(*this, served, source);
      if (!IsComplete()) throw std::runtime_error("it is empty or partial");
    } catch (const std::exception& e) {
      kiln::Log::Error(std::string(Tag) + "The downloaded level " + std::to_string(validId) + " (" + locale +
                       ") cannot be played: " + e.what() + "; the built-in pack serves level " +
                       std::to_string(levelId_));
      LevelsArray builtIn = LevelsCache::ConfigOf(locale).GetLevels(true);
      // The number is mapped again because the two packs can differ in length. Level 120 is itself
      // in a downloaded pack of 200, but in a built-in pack of 100 h is 49 and 120 % 49 + 49 gives
      // 71.
      served = builtIn.Object(GetValidLevelId(levelId_, ToInt(builtIn.Count()), false, false));
      LevelParser::Parse(*this, served, kLevelSourceDefaultResourceValue);
      Corvane::Modules::Analytics::AnalyticsHelper::GameScreen::TrackLevelsConfigLevelParseError(locale, levelId_,
                                                                                                  source);
      if (!IsComplete()) throw std::runtime_error("the built-in level is empty or partial as well");
    }
  }
  // The record keeps the requested number, not validId, because the next build compares it with
  // levelId_. The text beside it is that of the element actually served.
  if (Type != LevelType::None) SetSavedLevelInfo(Type, locale, SavedLevelInfo{levelId_, served.dump(), LevelSource});
}

bool LevelInfo::IsComplete() const {
  if (Size.x <= 0 || Size.y <= 0 || Words.empty()) return false;
  for (const auto& word : Words) {
    if (word.Length() == 0) return false;
    // Only the first and last letters' cells are tested; a one-letter word tests index 0 twice. In
    // a grid 10 wide, columns 0 to 9 pass.
    for (int i : {0, word.Length() - 1}) {
      auto cell = word.CharacterPosition(i);
      if (cell.x < 0 || cell.y < 0 || cell.x >= Size.x || cell.y >= Size.y) return false;
    }
  }
  return true;
}

std::optional<SavedLevelInfo> LevelInfo::GetSavedLevelInfo(LevelType type, const std::string& language) {
  std::string key = PlayerPrefsKeys::SavedLevelInfo(type, language);
  std::string text = kiln::PlayerPrefs::GetString(key, "");
  if (text.empty()) return std::nullopt;
  SavedLevelInfo saved;
  if (!kiln::JsonUtility::FromJsonOverwrite(text, saved)) {
    kiln::Log::Error(std::string(Tag) + "The stored level record under " + key + " is damaged; it reads as none");
    return std::nullopt;
  }
  return saved;
}

void LevelInfo::SetSavedLevelInfo(LevelType type, const std::string& language, const SavedLevelInfo& savedLevelInfo) {
  kiln::PlayerPrefs::SetString(PlayerPrefsKeys::SavedLevelInfo(type, language), kiln::JsonUtility::ToJson(savedLevelInfo));
}

void LevelInfo::UpdateLevelInfo(std::vector<WordInfo> words, std::vector<std::string> characters) {
  // Changes only this object; the stored record keeps the text it had.
  Words = std::move(words);
  Characters = std::move(characters);
}

int LevelInfo::SelectPreviousLevelId(int selectedLevelId, int levelsCount) {
  // A pack of 100 gives h = 49, so id 100 becomes 100 % 49 + 49 = 51 and results for ids from 0 up
  // run from 49 to 97. A pack of 2 or 3 gives h = 0, and one of 0 or 1 gives -1.
  int h = levelsCount / 2 - 1;  // truncates toward zero
  if (h >= 1) return selectedLevelId % h + h;  // the remainder takes the sign of the id
  if (h == 0) return selectedLevelId;
  return -1;
}

int LevelInfo::GetValidLevelId(int levelId, int levelsCount, bool openedInOldBuild, bool savedForThisLevel) {
  if (levelId < levelsCount || openedInOldBuild || savedForThisLevel) return levelId;
  return SelectPreviousLevelId(levelId, levelsCount);
}

}  // namespace Corvane::Models::Data
