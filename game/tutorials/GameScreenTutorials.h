#pragma once
// The tutorial settings of the game screen, placed on (or next to) what they explain:
// the hint buttons, the extra-words cauldron, the roulette button, and the board's
// and mechanics' tutorials, which lie over the screen and lift cells or the wheel.
namespace kiln {
class RectTransform;
}

namespace Corvane::Screens::Game {
class GameScreenController;
}

namespace Corvane::Tutorials {

class GameScreenTutorials {
 public:
  // Run by the game screen's template once its views and links are in place.
  static void Build(Corvane::Screens::Game::GameScreenController& screen, kiln::RectTransform& root);
};

}  // namespace Corvane::Tutorials
