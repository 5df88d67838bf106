#pragma once
// What a daily level must be like: the level model draws only levels that meet it.
//
// Least form: the two limits the level model reads; the daily level configures them.
namespace Corvane::Modules::DailyLevel {

struct DailyLevelRestrictions {
  // The fewest words a daily level must have.
  int MinWordsCount = 0;
  // The longest word length allowed, in UTF-16 units.
  int MaxPatternLength = 0;
};

}  // namespace Corvane::Modules::DailyLevel
