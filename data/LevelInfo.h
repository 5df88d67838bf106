#pragma once
// One crossword level as the game plays it: its words with their cells, the grid
// size, the letters of the wheel and its tutorial flags, built from one level of the
// current language's pack. Each level type remembers per language the exact level
// text it served last (SavedLevelInfo), so a level in progress stays the same when a
// new pack is downloaded meanwhile.
//
// Levels are read by LevelParser from the pack LevelsCache keeps for the current
// language. The member name of LevelType is part of every per-level-type preference key, so the
// kinds are fixed in number and name.
#include <optional>
#include <string>
#include <vector>

#include "data/LevelsArray.h"
#include "data/SavedLevelInfo.h"
#include "data/WordInfo.h"
#include "engine/EnumNames.h"
#include "engine/Json.h"
#include "foundation/IntVector2.h"
#include "meta/dailylevel/DailyLevelRestrictions.h"

namespace Corvane::Models::Data {

class LevelInfo {
 public:
  // None: a level built only to be looked at (quest previews); it is never stored.
  enum class LevelType : int { Simple = 0, SeparatedWord = 1, DailyLevel = 2, None = 3 };

  static constexpr const char* kLevelSourceDefaultResourceValue = "default";

  // Builds level `levelId` of the current language. Never throws: a failure is
  // logged ("Error loading level ...") and the object keeps what was filled before.
  LevelInfo(int levelId, LevelType type);
  // Draws a random level meeting the restrictions and not excluded, then builds it;
  // LevelId tells which. With no candidate the object stays empty (error logged).
  LevelInfo(const Corvane::Modules::DailyLevel::DailyLevelRestrictions& levelRestrictions,
            const std::vector<int>& excludedLevelIds, LevelType type);

  // The level object's "id" text; nullopt when the member is absent.
  std::optional<std::string> Id;
  // x = "width", y = "height" of the level's "crossword".
  Quorvex::Utils::IntVector2 Size;
  // The wheel: the smallest multiset of letters spelling every word, shuffled.
  std::vector<std::string> Characters;
  std::vector<WordInfo> Words;
  std::string TutorialMessage;
  bool IsAlphabetTutorialLevel = false;
  // "default" for the built-in pack, else the archive URL of the downloaded pack.
  std::string LevelSource;
  LevelType Type = LevelType::Simple;
  // The requested number (index into the pack, before the valid-id rule).
  int LevelId() const { return levelId_; }

  // The stored record, or nullopt when the key is absent or empty (or damaged, with
  // an error log).
  static std::optional<SavedLevelInfo> GetSavedLevelInfo(LevelType type, const std::string& language);
  // Stores it without flushing: it reaches storage with the next flushing write.
  static void SetSavedLevelInfo(LevelType type, const std::string& language, const SavedLevelInfo& savedLevelInfo);

  void UpdateLevelInfo(std::vector<WordInfo> words, std::vector<std::string> characters);
  // Past the pack's end, levels repeat from its second half: id mod h + h with
  // h = count / 2 - 1; the id itself for h = 0, -1 for h = -1.
  static int SelectPreviousLevelId(int selectedLevelId, int levelsCount);
  // The element a number is served from: the number itself inside the pack, or
  // when the level is pinned (saved for this number, or opened in an older build);
  // else SelectPreviousLevelId.
  static int GetValidLevelId(int levelId, int levelsCount, bool openedInOldBuild, bool savedForThisLevel);

  // Whether a level object can be played: a grid of at least one cell, at least one
  // word, every word non-empty and inside the grid. An empty object (a number outside
  // a small pack) or a partial one is not.
  bool IsComplete() const;


 private:
  void Build();
  // The built-in pack's level for this number; false when it is not complete.
  bool ParseBuiltInLevel();
  void Fail(const std::string& what) const;

  int levelId_ = 0;

  static inline bool areLevelsTakenFromResources_ = false;
};

KILN_ENUM_TABLE(LevelInfo::LevelType, Simple = 0, SeparatedWord = 1, DailyLevel = 2, None = 3)

}  // namespace Corvane::Models::Data
