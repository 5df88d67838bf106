/*
 * Keeps level progress as entries in the preferences store, one key per kind of value and language
 * code. For the level, the daily record and the dictionary, the methods that take a code do the
 * storage work, and those without one pass in the current locale's code. The latter also make the
 * cloud save requests, so a write through a code-taking method requests none. The daily record and
 * the dictionary are read through a shared check that turns damaged storage into an empty result.
 * The local write comes before the cloud save request and the change event, so both see the new
 * value.
 */
#include "data/PlayerGameProgress.h"

#include <algorithm>
#include <optional>

#include "analytics/attribution/IntegerAttribute.h"
#include "analytics/segmentation/AttributeNames.h"
#include "analytics/segmentation/Segment.h"
#include "data/settings/GameSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Text.h"
#include "online/CloudSaveManager.h"

namespace Corvane::Models::Data {

namespace {

using Corvane::Modules::DailyLevel::DailyLevelInfo;
using kiln::PlayerPrefs;

constexpr const char* Tag = "[PlayerGameProgress] ";

std::string CurrentCode() { return Settings::PlayerSystemSettings::LocaleName(); }

void StoreText(const std::string& key, const std::string& text) {
  PlayerPrefs::SetString(key, text);
  PlayerPrefs::Save();
}

// Walks the text one code point at a time: the lead byte gives the number of continuation bytes
// and the top bits of the value, and each continuation byte adds six bits. For C3 A9, cp starts as
// 3 and becomes (3 << 6) | 0x29 = 0xE9. Empty text is valid.
bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    auto c = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, cp = c & 0x07;
    } else {
      return false;
    }
    // The last continuation byte sits at i + extra and must lie inside the text; this check keeps
    // the loop below from reading past the end.
    if (i + extra >= text.size()) return false;  // cut short
    for (size_t k = 1; k <= extra; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // The minimum is indexed by the number of continuation bytes, so C0 80 decodes to 0, falls
    // below 0x80 and is refused as overlong.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// The text under the key: empty when absent; nullopt, with an error log, when the
// key holds a number or text that is not UTF-8 (storage damage: these values are
// written only as text by this class).
std::optional<std::string> StoredText(const std::string& key, std::string_view what) {
  if (!PlayerPrefs::HasKey(key)) return std::string();
  // A get of another kind gives the default; no stored text is this byte alone.
  static const std::string kNotText = "\xFF";
  std::string text = PlayerPrefs::GetString(key, kNotText);
  if (text == kNotText || !IsValidUtf8(text)) {
    kiln::Log::Error(std::string(Tag) + "The stored " + std::string(what) + " under " + key +
                     " is damaged; it reads as empty");
    return std::nullopt;
  }
  return text;
}

}  // namespace

PlayerGameProgress& PlayerGameProgress::Instance() {
  static PlayerGameProgress instance;
  return instance;
}

// The code is appended unchanged, so "en" gives "_UnlockedLevelIdPropertyName_en". These prefixes
// are the storage format: changing one leaves the values already saved under the old key unread.
std::string PlayerGameProgress::UnlockedLevelIdPropertyName(const std::string& code) {
  return "_UnlockedLevelIdPropertyName_" + code;
}
std::string PlayerGameProgress::CrosswordStatePropertyName(const std::string& code) {
  return "_CrosswordStatePropertyName_" + code;
}
std::string PlayerGameProgress::DailyLevelCrosswordStatePropertyName(const std::string& code) {
  return "_DailyLevelCrosswordStatePropertyName_" + code;
}
std::string PlayerGameProgress::DailyLevelInfoPropertyName(const std::string& code) {
  return "_DailyLevelInfoPropertyName_" + code;
}
std::string PlayerGameProgress::GameDictionaryPropertyName(const std::string& code) {
  return "_GameDictionaryPropertyName_" + code;
}

int PlayerGameProgress::UnlockedLevelId() const { return UnlockedLevelIdWithLocale(CurrentCode()); }

// The level is stored first, so a listener that reads it back gets the new value.
void PlayerGameProgress::UnlockedLevelId(int value) {
  SetUnlockedLevelId(CurrentCode(), value);
  Corvane::Modules::CloudSave::CloudSaveManager::Instance().SaveGameData();
  UnlockedLevelIdChanged.Raise();
}

// An absent key reads as 0, so a language never played starts with its first level unlocked.
int PlayerGameProgress::UnlockedLevelIdWithLocale(const std::string& code) const {
  return PlayerPrefs::GetInt(UnlockedLevelIdPropertyName(code), 0);
}

void PlayerGameProgress::SetUnlockedLevelId(const std::string& code, int levelId) {
  // With 12 stored, a levelId of 9 writes 12 again and a levelId of 13 writes 13.
  int stored = std::max(UnlockedLevelIdWithLocale(code), levelId);
  PlayerPrefs::SetInt(UnlockedLevelIdPropertyName(code), stored);
  PlayerPrefs::Save();
  using Corvane::Modules::Segmentation::AttributeNames;
  using Corvane::Modules::Segmentation::Segment;
  if (auto* level = Segment::Instance().Get<Quorvex::UserAttribution::Attributes::IntegerAttribute>(AttributeNames::LevelId))
    level->SetValue(stored);
}

void PlayerGameProgress::LevelCompleted(bool isMainLevel) {
  // The finished level is not passed in: each call with true unlocks one more, 4 becoming 5, so a
  // replayed level must not be reported as a main level. The setter raises UnlockedLevelIdChanged
  // before OnLevelCompleted follows.
  if (isMainLevel) UnlockedLevelId(UnlockedLevelId() + 1);
  OnLevelCompleted.Raise();
}

std::string PlayerGameProgress::CrosswordState() const {
  return PlayerPrefs::GetString(CrosswordStatePropertyName(CurrentCode()));
}
void PlayerGameProgress::CrosswordState(const std::string& state) {
  StoreText(CrosswordStatePropertyName(CurrentCode()), state);
}
// Stores an empty text instead of deleting the key, so the key still exists after a reset.
void PlayerGameProgress::ResetCrosswordState(const std::string& code) { StoreText(CrosswordStatePropertyName(code), ""); }

std::string PlayerGameProgress::DailyLevelCrosswordState() const {
  return PlayerPrefs::GetString(DailyLevelCrosswordStatePropertyName(CurrentCode()));
}
void PlayerGameProgress::DailyLevelCrosswordState(const std::string& state) {
  StoreText(DailyLevelCrosswordStatePropertyName(CurrentCode()), state);
}
void PlayerGameProgress::ResetDailyLevelCrosswordState(const std::string& code) {
  StoreText(DailyLevelCrosswordStatePropertyName(code), "");
}

DailyLevelInfo PlayerGameProgress::DailyLevelInfo() const { return DailyLevelInfoWithLocale(CurrentCode()); }

DailyLevelInfo PlayerGameProgress::DailyLevelInfoWithLocale(const std::string& code) const {
  std::string key = DailyLevelInfoPropertyName(code);
  auto text = StoredText(key, "daily-level record");
  // Damage was already logged by StoredText. Empty text covers both a key never written and one
  // cleared by ResetDailyLevelInfo.
  if (!text || text->empty()) return DailyLevelInfo::New();
  // The qualified name is needed because the plain one finds the member function here. Before "::"
  // the lookup skips functions, which is why DailyLevelInfo::New() still names the type.
  Corvane::Modules::DailyLevel::DailyLevelInfo record;
  if (!kiln::JsonUtility::FromJsonOverwrite(*text, record)) {
    // Written only by this class, so this is damaged storage: never half a record.
    kiln::Log::Error(std::string(Tag) + "The stored daily-level record under " + key +
                     " is damaged; it reads as a new record");
    return DailyLevelInfo::New();
  }
  return record;
}

void PlayerGameProgress::DailyLevelInfo(const Corvane::Modules::DailyLevel::DailyLevelInfo& value) {
  // Must be read before the store below, or the counts would always match and no cloud save would
  // be requested. Going from 3 keys to 4 or to 2 requests one; staying at 3 does not.
  int oldChestKeys = DailyLevelInfo().ChestKeysCount;
  SetDailyLevelInfo(CurrentCode(), value);
  if (value.ChestKeysCount != oldChestKeys) Corvane::Modules::CloudSave::CloudSaveManager::Instance().SaveGameData();
}

void PlayerGameProgress::SetDailyLevelInfo(const std::string& code,
                                           const Corvane::Modules::DailyLevel::DailyLevelInfo& record) {
  StoreText(DailyLevelInfoPropertyName(code), kiln::JsonUtility::ToJson(record));
}

void PlayerGameProgress::ResetDailyLevelInfo(const std::string& code) { StoreText(DailyLevelInfoPropertyName(code), ""); }

std::vector<std::string> PlayerGameProgress::GameDictionary() const { return GameDictionaryWithLocale(CurrentCode()); }

std::vector<std::string> PlayerGameProgress::GameDictionaryWithLocale(const std::string& code) const {
  std::vector<std::string> words;
  auto text = StoredText(GameDictionaryPropertyName(code), "dictionary");
  if (!text) return words;
  size_t start = 0;
  // The <= lets an empty text or a trailing separator yield one last empty part, which is dropped.
  // "cat;;dog" gives "cat", "" and "dog", then start becomes 9, past the size of 8, and two words
  // remain.
  while (start <= text->size()) {
    size_t end = text->find(kGameDictionaryPropertySeparator, start);
    if (end == std::string::npos) end = text->size();
    std::string part = text->substr(start, end - start);
    // Trim only tests for blank parts; the word is kept as it was stored.
    if (!kiln::Text::Trim(part).empty()) words.push_back(std::move(part));
    start = end + 1;
  }
  return words;
}

void PlayerGameProgress::AddWordToGameDictionary(const std::string& word) {
  std::string entry = kiln::Text::Trim(kiln::Text::ToLower(word));
  if (entry.empty()) return;
  auto words = GameDictionary();
  // Erasing comes before the insert, which moves from entry. Adding " CAT " to dog, cat, sun gives
  // cat, dog, sun, so a repeated word changes place without using up another slot.
  words.erase(std::remove(words.begin(), words.end(), entry), words.end());
  words.insert(words.begin(), std::move(entry));
  SetGameDictionary(CurrentCode(), words);
}

void PlayerGameProgress::SetGameDictionary(const std::string& code, const std::vector<std::string>& words) {
  int kLimit = Settings::GameSettings::Instance().GamePlaySettings.GameDictionaryMaxWordsCount;
  // A negative limit is raised to 0 before the cast, since as size_t it would become huge and
  // switch the limit off. A limit of 0 stores an empty dictionary.
  size_t count = std::min(words.size(), static_cast<size_t>(std::max(kLimit, 0)));
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    // The separator is not escaped, so a word must not contain it: it would read back as two
    // words.
    if (i > 0) text += kGameDictionaryPropertySeparator;
    text += words[i];
  }
  StoreText(GameDictionaryPropertyName(code), text);
}

}  // namespace Corvane::Models::Data
