/*
 * Measures a list of levels and turns the result into a target count, with a letter or word length
 * where the quest needs one. The letter and word-length calculators share one scheme: count every
 * key over the levels, accept keys whose count is close enough to the largest, then choose the
 * accepted key that occurs in the levels most often. Extra words come from a formula and plain
 * words from a simple sum. Each calculator also reports a last level, which the competition
 * between quests uses as its rank, and returns no task when nothing can be counted.
 */
#include "meta/quests/QuestTaskCalculators.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace Corvane::Modules::Quests {

namespace {

using Corvane::Models::Data::LevelInfo;

// Counts keyed by a value, remembering the order in which keys were first counted.
template <class K>
struct OrderedCounts {
  std::map<K, int> counts;
  // Holds each key once, in step with counts; the map sorts its keys and so cannot tell which came
  // first.
  std::vector<K> order;
  void Add(const K& key, int amount = 1) {
    auto [it, inserted] = counts.emplace(key, 0);
    if (inserted) order.push_back(key);
    it->second += amount;
  }
  int Of(const K& key) const {
    auto it = counts.find(key);
    return it == counts.end() ? 0 : it->second;
  }
  int Max() const {
    int best = 0;
    for (const auto& [key, count] : counts) best = std::max(best, count);
    return best;
  }
  // The key with the largest count; on a tie the one first counted later.
  const K* Best() const {
    const K* best = nullptr;
    int bestCount = 0;
    // The >= lets a later key replace an equal one: with A and B both at 2 and A counted first,
    // the result is B. Null is returned just when nothing was counted.
    for (const K& key : order)
      if (const int count = Of(key); !best || count >= bestCount) {
        best = &key;
        bestCount = count;
      }
    return best;
  }
};

bool Accepted(int count, int maximum, double percent) {
  // With a maximum of 10 and 75 percent, a count of 8 passes at 80 and 7 fails at 70. The key with
  // the largest count passes for percentages up to 100.
  return maximum > 0 && count > 0 && static_cast<double>(count) / maximum * 100.0 >= percent;
}

// The index of the last level (from the end) with an accepted key; -1 when none.
template <class K, class KeysOf>
int LastAcceptedLevel(const std::vector<LevelInfo>& levels, const OrderedCounts<K>& counts, double percent,
                      KeysOf keysOf) {
  const int maximum = counts.Max();
  for (int i = static_cast<int>(levels.size()) - 1; i >= 0; --i)
    for (const K& key : keysOf(levels[static_cast<size_t>(i)]))
      if (Accepted(counts.Of(key), maximum, percent)) return i;
  return -1;
}

// The chosen key over the levels in order: each accepted key of a level counts one.
template <class K, class KeysOf>
std::optional<K> ChooseKey(const std::vector<LevelInfo>& levels, const OrderedCounts<K>& counts, double percent,
                           KeysOf keysOf) {
  const int maximum = counts.Max();
  OrderedCounts<K> votes;
  // Votes measure spread and not size. If A has 10 cells and B has 9, both are accepted at 80
  // percent; with A in two levels and B in three, B is chosen.
  for (const LevelInfo& level : levels)
    for (const K& key : keysOf(level))
      if (Accepted(counts.Of(key), maximum, percent)) votes.Add(key);
  if (const K* best = votes.Best()) return *best;
  return std::nullopt;
}

// Each length appears once per level; otherwise three words of length 5 in one level would give 5
// three votes in ChooseKey.
std::vector<int> DistinctLengths(const LevelInfo& level) {
  std::vector<int> lengths;
  for (const auto& word : level.Words)
    if (std::find(lengths.begin(), lengths.end(), word.Length()) == lengths.end()) lengths.push_back(word.Length());
  return lengths;
}

}  // namespace

std::optional<QuestTaskInfo> OpenXExtraWordsTaskCalculator::CalculateQuestTask(const Levels& levels,
                                                                               const QuestInfo& quest,
                                                                               int& selectedLastLevel) const {
  selectedLastLevel = static_cast<int>(levels.size());
  if (levels.empty() || divider_ <= 0) return std::nullopt;
  const double quotient = quest.DifficultyConstMultiplierProperty() * static_cast<double>(levels.size()) / divider_;
  // Multiplier 2, 9 levels and divider 4 give 4.5, so the target is 5. Narrowing to float first
  // drops tiny double errors, which could otherwise lift a whole number to the next one.
  const int target = static_cast<int>(std::ceil(static_cast<float>(quotient)));
  if (target <= 0) return std::nullopt;
  QuestTaskInfo task;
  task.TargetCount = target;
  return task;
}

std::optional<QuestTaskInfo> LettersTaskCalculator::CalculateQuestTask(const Levels& levels, const QuestInfo&,
                                                                       int& selectedLastLevel) const {
  const bool startOrEnd = type_ == QuestType::OpenStartOrEndXLetters;
  OrderedCounts<std::string> closed;
  for (const LevelInfo& level : levels) {
    // A cell crossed by two words counts once.
    std::map<std::pair<int, int>, std::string> marked;
    for (const auto& word : level.Words) {
      const int length = word.Length();
      for (int i = 0; i < length; ++i) {
        // For the start-or-end kind a word of 5 letters contributes its cells 0 and 4. A cell in
        // the middle of one word still counts if a crossing word starts or ends there.
        if (startOrEnd && i != 0 && i != length - 1) continue;
        // Cells already opened by hints are left out, since the player can no longer open them.
        if (word.HintPositions.contains(i)) continue;
        const auto position = word.CharacterPosition(i);
        marked.emplace(std::make_pair(position.x, position.y), word.Letters()[static_cast<size_t>(i)]);
      }
    }
    // Done per level, because the same coordinates in another level are another cell.
    for (const auto& [cell, letter] : marked) closed.Add(letter);
  }
  if (closed.Max() <= 0) return std::nullopt;
  // A letter must be among a level's characters to vote for itself there, so the choice follows
  // the levels' letter lists and not the closed cells.
  auto wheel = [](const LevelInfo& level) -> const std::vector<std::string>& { return level.Characters; };
  selectedLastLevel = LastAcceptedLevel(levels, closed, percent_, wheel);
  if (selectedLastLevel < 0) return std::nullopt;
  std::optional<std::string> letter = ChooseKey(levels, closed, percent_, wheel);
  if (!letter) return std::nullopt;
  QuestTaskInfo task;
  task.LetterToFound = *letter;
  // The target covers the closed cells of the whole list, not just those up to selectedLastLevel.
  task.TargetCount = closed.Of(*letter);
  return task;
}

std::optional<QuestTaskInfo> OpenXWordsTaskCalculator::CalculateQuestTask(const Levels& levels, const QuestInfo&,
                                                                          int& selectedLastLevel) const {
  selectedLastLevel = static_cast<int>(levels.size());
  int words = 0;
  // Words guessed in the current level were removed when the list was built, so they do not add to
  // the target.
  for (const LevelInfo& level : levels) words += static_cast<int>(level.Words.size());
  if (words <= 0) return std::nullopt;
  QuestTaskInfo task;
  task.TargetCount = words;
  return task;
}

std::optional<QuestTaskInfo> OpenXWordsWithXLettersTaskCalculator::CalculateQuestTask(const Levels& levels,
                                                                                      const QuestInfo&,
                                                                                      int& selectedLastLevel) const {
  OrderedCounts<int> lengths;
  for (const LevelInfo& level : levels)
    for (const auto& word : level.Words) lengths.Add(word.Length());
  if (lengths.Max() <= 0) return std::nullopt;
  selectedLastLevel = LastAcceptedLevel(levels, lengths, percent_, DistinctLengths);
  if (selectedLastLevel < 0) return std::nullopt;
  std::optional<int> length = ChooseKey(levels, lengths, percent_, DistinctLengths);
  if (!length) return std::nullopt;
  QuestTaskInfo task;
  task.WordLengthToFound = *length;
  // The target is the number of words of the chosen length over all levels, so 4 and 3 such words
  // in two levels give 7.
  task.TargetCount = lengths.Of(*length);
  return task;
}

}  // namespace Corvane::Modules::Quests
