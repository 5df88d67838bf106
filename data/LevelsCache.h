#pragma once
// The run's cache of the current language's level pack, from which every level and
// every extra-word check is served: its level array, where it came from, and its
// valid words, read on their first use (off the path to the first screen).
#include <string>

#include "data/LevelsArray.h"
#include "data/WordSet.h"

namespace Corvane::Models::Data::Settings::GamePlay::Levels {
class LocaleLevelsSettings;
}

namespace Corvane::Models::Data {

class LevelsCache {
 public:
  // Loads the current language's level array; its valid words follow on their first
  // use. Throws when the language has no levels config.
  static void CacheData();
  // Forgets the cache, so the next level loads its language afresh.
  static void ReleaseCache();
  // Exact membership in the cached language's valid words (read now if not yet); pass
  // the word in lower case.
  static bool IsWordInDictionary(const std::string& word);
  // The valid words of the cached language, lower case, read now if not yet.
  static WordSet& Dictionary();

  static const std::string& CachedWordsLocale() { return cachedWordsLocale_; }
  static const LevelsArray& CachedLevels() { return levels_; }
  static bool AreLevelsTakenFromResources() { return takenFromResources_; }
  // The language's levels config; throws when it has none.
  static Settings::GamePlay::Levels::LocaleLevelsSettings& ConfigOf(const std::string& code);

 private:
  static inline std::string cachedWordsLocale_;
  static inline LevelsArray levels_;
  static inline bool takenFromResources_ = false;
  static inline WordSet dictionary_;
  static inline bool dictionaryLoaded_ = false;
};

}  // namespace Corvane::Models::Data
