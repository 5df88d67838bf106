#pragma once
// Who receives the wheel's released swipes: the game screen.
#include "game/SelectWordResult.h"

namespace Corvane::Screens::Game {
class CurrentWordController;
}

namespace Corvane::Screens::Game::Alphabet {

class IGameAlphabetListener {
 public:
  virtual ~IGameAlphabetListener() = default;
  // A released swipe of at least one letter; the wheel does not use the result.
  virtual SelectWordResult OnWordSelected(CurrentWordController& currentWordController) = 0;
};

}  // namespace Corvane::Screens::Game::Alphabet
