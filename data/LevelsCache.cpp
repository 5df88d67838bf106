/*
 * Holds one language's pack at a time in static state. CacheData replaces the level array at once
 * but leaves the word set empty, and the first call of Dictionary or IsWordInDictionary fills it.
 * Both parts belong to the cached language code, so the words match the loaded levels even when
 * the player's language has changed since.
 */
#include "data/LevelsCache.h"

#include <stdexcept>

#include "data/LocaleLevelsSettings.h"
#include "data/settings/GameSettings.h"
#include "data/settings/PlayerSystemSettings.h"

namespace Corvane::Models::Data {

using Settings::GamePlay::Levels::LocaleLevelsSettings;

Settings::GamePlay::Levels::LocaleLevelsSettings& LevelsCache::ConfigOf(const std::string& code) {
  auto* config = Settings::GameSettings::Instance().LevelsSettings.Get(code);
  if (!config) throw std::runtime_error("the language \"" + code + "\" has no levels config");
  return *config;
}

void LevelsCache::CacheData() {
  cachedWordsLocale_ = Settings::PlayerSystemSettings::LocaleName();
  // Nothing of the language cached before may answer for this one.
  dictionary_.Clear();
  dictionaryLoaded_ = false;
  levels_ = LevelsArray();
  takenFromResources_ = false;
  LocaleLevelsSettings& config = ConfigOf(cachedWordsLocale_);
  bool takenFromResources = true;
  levels_ = config.GetLevels(takenFromResources, false);
  takenFromResources_ = takenFromResources;
}

void LevelsCache::ReleaseCache() {
  cachedWordsLocale_.clear();
  dictionary_.Clear();
  dictionaryLoaded_ = false;
  levels_ = LevelsArray();
  takenFromResources_ = false;
}

WordSet& LevelsCache::Dictionary() {
  if (!dictionaryLoaded_ && !cachedWordsLocale_.empty()) {
    // Set before the read, so a language whose config is gone or whose list is empty is not read
    // again on each word check.
    dictionaryLoaded_ = true;
    if (auto* config = Settings::GameSettings::Instance().LevelsSettings.Get(cachedWordsLocale_))
      config->ReloadDictionary(dictionary_);
  }
  return dictionary_;
}

bool LevelsCache::IsWordInDictionary(const std::string& word) { return Dictionary().Contains(word); }

}  // namespace Corvane::Models::Data
