#pragma once
// The letter wheel's templates: the wheel letter (a pool item of the letter pool)
// and the wheel itself (its hit area, path line, letters' container, guiding cursor
// with its trail and curve drawer). Layout values live with these builders.
#include <string>

#include "engine/Prefab.h"

namespace Corvane::Screens::Game::Alphabet {

class AlphabetTemplates {
 public:
  static constexpr const char* kCharacterPath = "Game/GameAlphabetCharacter";
  static constexpr const char* kWheelPath = "Game/GameAlphabet";
  // Side of the wheel's square hit area, and the first letter's place for seven
  // letters (straight up from the centre); both in canvas units.
  static constexpr float kWheelSize = 600;
  static constexpr float kFirstLetterHeight = 180;
  static constexpr float kLetterSize = 90;

  // Registers both templates (again replaces them).
  static void Register(kiln::PrefabRegistry& registry);

  static void BuildCharacter(kiln::GameObject& root);
  // The wheel's current-word row is the screen's to assign.
  static void BuildWheel(kiln::GameObject& root);
};

}  // namespace Corvane::Screens::Game::Alphabet
