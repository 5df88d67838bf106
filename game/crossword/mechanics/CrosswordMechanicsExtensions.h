#pragma once
// Flag arithmetic of the crossword mechanics on a cell.
#include <vector>

#include "game/crossword/mechanics/CrosswordMechanics.h"

namespace Corvane::Screens::Game::Crossword::Mechanics {

class CrosswordMechanicsExtensions {
 public:
  // The cell's new flags: the added flags when either side is None (so adding None
  // clears every flag), else the union.
  static CrosswordMechanics GetUpdatedMechanics(CrosswordMechanics current, CrosswordMechanics added) {
    if (current == CrosswordMechanics::None || added == CrosswordMechanics::None) return added;
    return static_cast<CrosswordMechanics>(static_cast<int>(current) | static_cast<int>(added));
  }

  // Whether `set` carries every bit of the single flag `flag` (never for None).
  static bool Contains(CrosswordMechanics set, CrosswordMechanics flag) {
    const int f = static_cast<int>(flag);
    return f != 0 && (static_cast<int>(set) & f) == f;
  }
  // The tarot card, the Midas coin or the curse: the firefly leaves such cells alone.
  static bool IsEventMechanics(CrosswordMechanics set) {
    return Contains(set, CrosswordMechanics::TarotCard) || Contains(set, CrosswordMechanics::CoinMidas) ||
           Contains(set, CrosswordMechanics::CursedWord);
  }
  // The one mechanic laid over another's mark (the curse over coins).
  static bool IsItAdditionalMechanic(CrosswordMechanics mechanics) { return mechanics == CrosswordMechanics::CursedWord; }
  // No mechanic keeps hints off its cells.
  static bool IsBlockedForHints(CrosswordMechanics /*mechanics*/) { return false; }

  // Every member, None included, ascending.
  static const std::vector<CrosswordMechanics>& CrosswordMechanicsTypes() {
    static const std::vector<CrosswordMechanics> types{
        CrosswordMechanics::None,      CrosswordMechanics::CoinWords,  CrosswordMechanics::TarotCard,
        CrosswordMechanics::CoinMidas, CrosswordMechanics::CursedWord, CrosswordMechanics::DailyLevel,
        CrosswordMechanics::Quest};
    return types;
  }
};

}  // namespace Corvane::Screens::Game::Crossword::Mechanics
