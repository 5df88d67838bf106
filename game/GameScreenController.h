#pragma once
// The game screen: one crossword level. The screen router opens and shows it.
#include "shell/screens/BaseScreenController.h"

namespace Corvane::Screens::Game {

class GameScreenController : public Corvane::Screens::BaseScreenController {
 public:
  Corvane::Screens::Screen Screen() const override { return Corvane::Screens::Screen::Game; }
};

}  // namespace Corvane::Screens::Game
