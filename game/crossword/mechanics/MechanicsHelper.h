#pragma once
// The stored records of a mechanic, per current language and level type: the level
// it was created on, its positions (indexes into the board's CharacterCellsList
// unless the mechanic says otherwise), its data (JSON) and its tutorial level (-1 not
// chosen, -2 passed). Only MechanicsOnLevelCreated flushes the store; the other
// writes go with the next flush.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "game/crossword/mechanics/base/BaseCrosswordMechanics.h"

namespace Corvane::Screens::Game::Crossword::Mechanics {

class MechanicsHelper {
 public:
  using Mechanic = Base::BaseCrosswordMechanics;

  static constexpr int kNoLevel = -1;
  static constexpr int kTutorialPassed = -2;

  static bool IsMechanicsCreatedOnLevel(const Mechanic& mechanic);
  // -1 when absent.
  static int MechanicsCreationLevel(const Mechanic& mechanic);
  static void MechanicsOnLevelCreated(const Mechanic& mechanic);
  static void ResetMechanicsCreationLevel(const Mechanic& mechanic);

  static void SaveMechanicsPositions(const Mechanic& mechanic, const std::vector<int>& positions);
  // The stored positions; a piece that is no integer is logged and skipped.
  static std::vector<int> LoadMechanicsPositions(const Mechanic& mechanic);
  static void ResetMechanicsPositions(const Mechanic& mechanic);
  // Stores the cells' letter-cell indexes as the positions (missing cells left out).
  static void SaveMechanicsCells(const Mechanic& mechanic,
                                 const std::vector<kiln::Ref<CrosswordCharacterController>>& cells);

  // Stores the data as its JSON text ("" for none).
  static void SaveMechanicsData(const Mechanic& mechanic, const kiln::Json& data);
  // The stored data; nothing when none is stored or the text is no JSON (logged).
  static std::optional<kiln::Json> LoadMechanicsData(const Mechanic& mechanic);
  static void ResetMechanicsData(const Mechanic& mechanic);

  // -1 when absent.
  static int TutorialLevel(const Mechanic& mechanic);
  static bool IsTutorialLevel(const Mechanic& mechanic);
  static void ResetTutorialLevel(const Mechanic& mechanic);
  // Stores `level`, or the board's LevelId when `level` is 0.
  static void ActivateTutorialOnLevel(const Mechanic& mechanic, int level);
  static void PassTutorial(const Mechanic& mechanic);

  // Whether the last found word is a word of the level that runs through `cell`
  // (false with no found word): the mechanic was opened by a word, not a hint.
  static bool LastWordContainsMechanics(const Mechanic& mechanic, const CrosswordCharacterController& cell);

  // The one-time nearest-level lookup of the configured mechanics was done (per language).
  static bool IsNearestMechanicsChecked();
  static void IsNearestMechanicsChecked(bool value);

  // The cell's index in the board's CharacterCellsList; -1 when it is not there.
  static int CellIndex(const CrosswordController& board, const CrosswordCharacterController& cell);
  // The letter cell at that index; null (with a log line naming `what`) when the
  // index lies outside the list.
  static CrosswordCharacterController* CellAt(const CrosswordController& board, int index, const std::string& what);
  // Runs `action` when `animation` starts to play (replacing a play-start callback
  // set before), or now when there is no animation.
  static void OnAnimationStart(kiln::Tween animation, std::function<void()> action);

  // A level started over: a mechanic created on it loses its creation, data and
  // positions; one whose tutorial level it is gets its tutorials back.
  static void ResetLevelRecords(const Mechanic& mechanic);

  // The board's LevelId; -1 without a board or level.
  static int BoardLevelId(const Mechanic& mechanic);

 private:
  static std::string DataKey(const Mechanic& mechanic);
};

}  // namespace Corvane::Screens::Game::Crossword::Mechanics
