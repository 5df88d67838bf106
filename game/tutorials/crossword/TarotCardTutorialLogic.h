#pragma once
// The tarot card's tutorial: lifts the card's cell, points at it and names the word
// through it.
#include "game/tutorials/crossword/BaseCrosswordMechanicsTutorialSetting.h"

namespace Corvane::Tutorials {

class TarotCardTutorialLogic : public BaseCrosswordMechanicsTutorialSetting {
 public:
  TutorialType type = TutorialType::TarotCardCrosswordMechanic;
  TutorialType GetTutorialType() const override { return type; }
  Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics CrosswordMechanics() const override {
    return Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics::TarotCard;
  }
  PointInfo GetPointInfo() override;
  std::vector<::Extensions::Localization::FormatArg> AdditionalWordsForMessage() override;

 protected:
  std::optional<Cells> GetCharactersForTutorial() override;

 private:
  Cell* TarotCell() const;
};

}  // namespace Corvane::Tutorials
