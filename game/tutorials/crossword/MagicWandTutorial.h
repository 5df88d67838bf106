#pragma once
// The wand's tutorial, asked for by a wand use and hidden by the screen locker's
// cancel: the hand goes to the first closed cell of the board (the origin when every
// cell is open).
#include "engine/Object.h"
#include "game/tutorials/TutorialSetting.h"

namespace Corvane::Screens::Game::Crossword {
class CrosswordController;
}

namespace Corvane::Tutorials {

class MagicWandTutorial : public TutorialSetting {
 public:
  TutorialType type = TutorialType::MagicWand;
  kiln::Ref<Corvane::Screens::Game::Crossword::CrosswordController> crosswordController;

  TutorialType GetTutorialType() const override { return type; }
  PointInfo GetPointInfo() override;
  void OnClick() override;
};

}  // namespace Corvane::Tutorials
