#pragma once
// The cursed word's tutorial: lifts the word's cells, points along it and, once
// shown, makes this level the mechanic's tutorial level with its wheel hint.
#include "game/tutorials/crossword/BaseCrosswordMechanicsTutorialSetting.h"

namespace Corvane::Tutorials {

class CursedWordTutorialLogic : public BaseCrosswordMechanicsTutorialSetting {
 public:
  static constexpr float kPointAlongWord = 0.7f;

  TutorialType type = TutorialType::CursedWordCrosswordMechanic;
  TutorialType GetTutorialType() const override { return type; }
  Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics CrosswordMechanics() const override {
    return Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics::CursedWord;
  }
  PointInfo GetPointInfo() override;

 protected:
  std::optional<Cells> GetCharactersForTutorial() override;
  void OnTutorialActivation() override;
};

}  // namespace Corvane::Tutorials
