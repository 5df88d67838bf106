#include "data/LevelInfo.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>
#include <unordered_set>

#include "analytics/AnalyticsHelper.h"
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

LocaleLevelsSettings& ConfigOf(const std::string& code) {
  auto* config = Settings::GameSettings::Instance().LevelsSettings.Get(code);
  if (!config) throw std::runtime_error("the language \"" + code + "\" has no levels config");
  return *config;
}

[[noreturn]] void WrongKind(const char* member, const char* expected) {
  throw std::runtime_error(std::string("level member \"") + member + "\" is not " + expected);
}

// An optional member: absent and null read as absent; another kind than asked throws.
const kiln::Json* Member(const kiln::Json& object, const char* name) {
  auto it = object.find(name);
  if (it == object.end() || it->is_null()) return nullptr;
  return &*it;
}

int ReadDimension(const kiln::Json& crossword, const char* name) {
  const kiln::Json* v = Member(crossword, name);
  if (!v) return 0;
  if (!v->is_number_integer()) WrongKind(name, "an integer");
  auto n = v->get<long long>();
  if (n < 0 || n > 10000) WrongKind(name, "a grid size");
  return static_cast<int>(n);
}

// The level id of an unfinished crossword's record; nullopt when it has none.
std::optional<int> CrosswordStateLevelId(const std::string& state) {
  kiln::Json json = kiln::Json::parse(state, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  auto it = json.find("LevelId");
  if (it == json.end() || !it->is_number_integer()) return std::nullopt;
  auto n = it->get<long long>();
  if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(n);
}

int ToInt(size_t n) { return n > static_cast<size_t>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : static_cast<int>(n); }

}  // namespace

LevelInfo::LevelInfo(int levelId, LevelType type) : Type(type), levelId_(levelId) {
  try {
    if (Settings::PlayerSystemSettings::LocaleName() != _cachedWordsLocale) CacheData();
    Build();
  } catch (const std::exception& e) {
    Fail(e.what());
  }
}

LevelInfo::LevelInfo(const Corvane::Modules::DailyLevel::DailyLevelRestrictions& levelRestrictions,
                     const std::vector<int>& excludedLevelIds, LevelType type)
    : Type(type) {
  try {
    if (Settings::PlayerSystemSettings::LocaleName() != _cachedWordsLocale) CacheData();
    std::unordered_set<int> excluded(excludedLevelIds.begin(), excludedLevelIds.end());
    std::vector<int> candidates;
    for (size_t i = 0; i < _levelsArrayJson.Count(); ++i) {
      int index = ToInt(i);
      if (excluded.contains(index)) continue;
      kiln::Json level;
      try {
        level = _levelsArrayJson.Object(index);
      } catch (const std::exception&) {
        continue;  // an element that does not read is no candidate
      }
      const kiln::Json* list = nullptr;
      if (level.is_object())
        if (auto c = level.find("crossword"); c != level.end() && c->is_object())
          if (auto l = c->find("list"); l != c->end() && l->is_array()) list = &*l;
      if (!list || ToInt(list->size()) < levelRestrictions.MinWordsCount) continue;
      size_t longest = 0;
      for (const auto& word : *list)
        if (word.is_object())
          if (auto w = word.find("w"); w != word.end() && w->is_string())
            longest = std::max(longest, kiln::Text::Utf16Length(kiln::Text::Trim(w->get_ref<const std::string&>())));
      if (ToInt(longest) <= levelRestrictions.MaxPatternLength) candidates.push_back(index);
    }
    if (candidates.empty()) throw std::runtime_error("no level meets the daily-level restrictions");
    levelId_ = candidates[static_cast<size_t>(kiln::Random::Range(0, ToInt(candidates.size())))];
    Build();
  } catch (const std::exception& e) {
    Fail(e.what());
  }
}

void LevelInfo::Fail(const std::string& what) const {
  kiln::Log::Error("Error loading level " + std::to_string(levelId_) + ". Locale: " + _cachedWordsLocale +
                   ". Exception: " + what);
}

void LevelInfo::Build() {
  const std::string locale = _cachedWordsLocale;
  std::optional<SavedLevelInfo> saved = GetSavedLevelInfo(Type, locale);
  bool savedForThisLevel = saved && saved->LevelId == levelId_;
  bool openedInOldBuild = false;

  // A level in progress from a build that stored no level texts is pinned to the
  // built-in pack's level, which is what that build served.
  if (!saved && Type != LevelType::None) {
    auto& progress = PlayerGameProgress::Instance();
    std::string state = Type == LevelType::DailyLevel ? progress.DailyLevelCrosswordState() : progress.CrosswordState();
    if (!state.empty() && CrosswordStateLevelId(state) == levelId_) {
      LevelsArray builtIn = ConfigOf(locale).GetLevels(true);
      kiln::Json object = builtIn.Object(GetValidLevelId(levelId_, ToInt(builtIn.Count()), false, false));
      ParseLevelJsonNode(object, LevelSourceDefaultResourceValue);
      if (IsComplete()) {
        saved = SavedLevelInfo{levelId_, object.dump(), LevelSourceDefaultResourceValue};
        SetSavedLevelInfo(Type, locale, *saved);
        savedForThisLevel = openedInOldBuild = true;
      }
    }
  }

  if (savedForThisLevel) {
    try {
      ParseLevelJsonNode(kiln::Json::parse(saved->LevelInfo), saved->LevelSource);
      if (IsComplete()) return;
      throw std::runtime_error("it is empty or partial");
    } catch (const std::exception& e) {
      // Only whole levels are stored, so this is damaged storage: serve the pack's level.
      kiln::Log::Error(std::string(Tag) + "The stored text of level " + std::to_string(levelId_) + " (" + locale +
                       ") cannot be played: " + e.what() + "; the pack serves the level");
      savedForThisLevel = openedInOldBuild = false;
    }
  }

  int validId = GetValidLevelId(levelId_, ToInt(_levelsArrayJson.Count()), openedInOldBuild, savedForThisLevel);
  kiln::Json served;
  if (_areLevelsTakenFromResources) {
    served = _levelsArrayJson.Object(validId);
    ParseLevelJsonNode(served, LevelSourceDefaultResourceValue);
    if (!IsComplete()) throw std::runtime_error("the built-in level " + std::to_string(validId) + " is empty or partial");
  } else {
    std::string source = ConfigOf(locale).LastLoadedLevelsUrl();
    try {
      served = _levelsArrayJson.Object(validId);
      ParseLevelJsonNode(served, source);
      if (!IsComplete()) throw std::runtime_error("it is empty or partial");
    } catch (const std::exception& e) {
      kiln::Log::Error(std::string(Tag) + "The downloaded level " + std::to_string(validId) + " (" + locale +
                       ") cannot be played: " + e.what() + "; the built-in pack serves level " +
                       std::to_string(levelId_));
      LevelsArray builtIn = ConfigOf(locale).GetLevels(true);
      served = builtIn.Object(GetValidLevelId(levelId_, ToInt(builtIn.Count()), false, false));
      ParseLevelJsonNode(served, LevelSourceDefaultResourceValue);
      Corvane::Modules::Analytics::AnalyticsHelper::GameScreen::TrackLevelsConfigLevelParseError(locale, levelId_,
                                                                                                  source);
      if (!IsComplete()) throw std::runtime_error("the built-in level is empty or partial as well");
    }
  }
  if (Type != LevelType::None) SetSavedLevelInfo(Type, locale, SavedLevelInfo{levelId_, served.dump(), LevelSource});
}

void LevelInfo::ParseLevelJsonNode(const kiln::Json& levelObject, const std::string& levelSource) {
  LevelSource = levelSource;
  Words.clear();
  Characters.clear();
  Id.reset();
  TutorialMessage.clear();
  IsAlphabetTutorialLevel = false;
  Size = {};
  if (!levelObject.is_object()) throw std::runtime_error("the level is not an object");

  if (const kiln::Json* id = Member(levelObject, "id")) {
    if (id->is_string()) Id = id->get<std::string>();
    else if (id->is_number()) Id = id->dump();
    else WrongKind("id", "a text or number");
  }
  if (const kiln::Json* message = Member(levelObject, "tutorialMessage")) {
    if (!message->is_string()) WrongKind("tutorialMessage", "a text");
    TutorialMessage = message->get<std::string>();
  }
  if (const kiln::Json* alphabet = Member(levelObject, "alphabetTutorial")) {
    if (!alphabet->is_boolean()) WrongKind("alphabetTutorial", "a bool");
    IsAlphabetTutorialLevel = alphabet->get<bool>();
  }

  std::vector<std::string> pool;
  if (const kiln::Json* crossword = Member(levelObject, "crossword")) {
    if (!crossword->is_object()) WrongKind("crossword", "an object");
    Size = {ReadDimension(*crossword, "width"), ReadDimension(*crossword, "height")};
    if (const kiln::Json* list = Member(*crossword, "list")) {
      if (!list->is_array()) WrongKind("list", "an array");
      Words.reserve(list->size());
      for (const auto& wordObject : *list) {
        const WordInfo& word = Words.emplace_back(wordObject);
        // Each letter as often as the word that needs it most.
        std::vector<std::string> unused = pool;
        for (const auto& letter : word.Letters()) {
          auto it = std::find(unused.begin(), unused.end(), letter);
          if (it != unused.end()) unused.erase(it);
          else pool.push_back(letter);
        }
      }
    }
  }

  // A generator of its own, seeded from the time, so the wheel's order does not
  // depend on (or disturb) the shared generator's draws.
  std::mt19937 generator(static_cast<std::mt19937::result_type>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  for (const auto& letter : Corvane::Utils::ArrayUtils::Shuffle(pool, generator)) Characters.push_back(letter);
}

bool LevelInfo::IsComplete() const {
  if (Size.x <= 0 || Size.y <= 0 || Words.empty()) return false;
  for (const auto& word : Words) {
    if (word.Length() == 0) return false;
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

void LevelInfo::CacheData() {
  _cachedWordsLocale = Settings::PlayerSystemSettings::LocaleName();
  // Nothing of the language cached before may answer for this one.
  _dictionary.Clear();
  _dictionaryLoaded = false;
  _levelsArrayJson = LevelsArray();
  _areLevelsTakenFromResources = false;
  LocaleLevelsSettings& config = ConfigOf(_cachedWordsLocale);
  bool takenFromResources = true;
  _levelsArrayJson = config.GetLevels(takenFromResources, false);
  _areLevelsTakenFromResources = takenFromResources;
}

void LevelInfo::ReleaseCache() {
  _cachedWordsLocale.clear();
  _dictionary.Clear();
  _dictionaryLoaded = false;
  _levelsArrayJson = LevelsArray();
  _areLevelsTakenFromResources = false;
}

WordSet& LevelInfo::Dictionary() {
  if (!_dictionaryLoaded && !_cachedWordsLocale.empty()) {
    _dictionaryLoaded = true;
    if (auto* config = Settings::GameSettings::Instance().LevelsSettings.Get(_cachedWordsLocale))
      config->ReloadDictionary(_dictionary);
  }
  return _dictionary;
}

bool LevelInfo::IsWordInDictionary(const std::string& word) { return Dictionary().Contains(word); }

void LevelInfo::UpdateLevelInfo(std::vector<WordInfo> words, std::vector<std::string> characters) {
  Words = std::move(words);
  Characters = std::move(characters);
}

int LevelInfo::GetWordCount(const kiln::Json& levelObject) {
  if (!levelObject.is_object()) return 0;
  auto crossword = levelObject.find("crossword");
  if (crossword == levelObject.end() || !crossword->is_object()) return 0;
  auto list = crossword->find("list");
  if (list == crossword->end() || !list->is_array()) return 0;
  return ToInt(list->size());
}

int LevelInfo::SelectPreviousLevelId(int selectedLevelId, int levelsCount) {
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
