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
