#pragma once
// Base of the tutorials of a board mechanic: a lifted cell's particles of that
// mechanic's mark draw on the tutorial layers while shown ("Background" becomes
// "TutorialBackground", anything else "Tutorials") and on the board's afterwards.
#include "game/crossword/mechanics/CrosswordMechanics.h"
#include "game/tutorials/crossword/BaseCrosswordTutorialSetting.h"

namespace Corvane::Tutorials {

class BaseCrosswordMechanicsTutorialSetting : public BaseCrosswordTutorialSetting {
 public:
  static constexpr const char* kBackgroundLayer = "Background";
  static constexpr const char* kTutorialBackgroundLayer = "TutorialBackground";
  static constexpr const char* kTutorialsLayer = "Tutorials";
  static constexpr const char* kDefaultLayer = "Default";

  virtual Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics CrosswordMechanics() const = 0;

 protected:
  void ShowCrosswordCharacterAdditionalSetup(Cell& cell) override;
  void HideCrosswordCharacterAdditionalSetup(Cell& cell) override;

 private:
  void SetLayers(Cell& cell, bool lifted);
};

}  // namespace Corvane::Tutorials
