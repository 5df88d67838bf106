#pragma once
// The remote settings of one configured crossword mechanic. Levels are one-based
// (a level's LevelId + 1) throughout.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "game/crossword/mechanics/CrosswordMechanics.h"

namespace Corvane::Models::Data::Settings::GamePlay::Mechanics {

struct MechanicsInfo {
  using CrosswordMechanicsType = Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics;

  // The member name of the flag it configures.
  std::string MechanicsType;
  // The first level on which the mechanic may appear by period.
  int MinUnlockedLevel = 0;
  // Levels between two appearances, counted from MinUnlockedLevel; 0 or less: every
  // level from MinUnlockedLevel on.
  int PeriodicityOfLevels = 0;
  // Lower wins when several mechanics qualify.
  int Priority = 0;
  // Coins per coin the mechanic places.
  int CoinValue = 0;
  // +n forces the mechanic on level n, -n keeps it off level n.
  std::vector<int> LevelIds;

  // MechanicsType as a member name, or a number that is a member's value; None
  // otherwise (such an entry configures nothing).
  CrosswordMechanicsType CrosswordMechanics() const {
    return kiln::EnumParseMember<CrosswordMechanicsType>(MechanicsType).value_or(CrosswordMechanicsType::None);
  }
  bool ListsLevel(int level) const { return std::find(LevelIds.begin(), LevelIds.end(), level) != LevelIds.end(); }
};
KILN_FIELDS(MechanicsInfo, MechanicsType, MinUnlockedLevel, PeriodicityOfLevels, Priority, CoinValue, LevelIds)

}  // namespace Corvane::Models::Data::Settings::GamePlay::Mechanics
