#pragma once
// The Midas coin's first step: lifts the coin's cell and points at it; once hidden,
// the screen is blocked for 0.3 s and the second step is asked for and stored.
#include "game/tutorials/crossword/BaseCrosswordMechanicsTutorialSetting.h"

namespace Corvane::Tutorials {

class CoinMidasFirstStepTutorialLogic : public BaseCrosswordMechanicsTutorialSetting {
 public:
  static constexpr float kBlockScreenTime = 0.3f;

  TutorialType type = TutorialType::CoinMidasCrosswordMechanicFirstStep;
  TutorialType GetTutorialType() const override { return type; }
  Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics CrosswordMechanics() const override {
    return Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics::CoinMidas;
  }
  PointInfo GetPointInfo() override;
  void HideCallback() override;

 protected:
  std::optional<Cells> GetCharactersForTutorial() override;
};

// The third step: the coin's cell again, naming the word the coin now lies on; once
// hidden the chain is over.
class CoinMidasThirdStepTutorialLogic : public BaseCrosswordMechanicsTutorialSetting {
 public:
  TutorialType type = TutorialType::CoinMidasCrosswordMechanicThirdStep;
  TutorialType GetTutorialType() const override { return type; }
  Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics CrosswordMechanics() const override {
    return Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics::CoinMidas;
  }
  PointInfo GetPointInfo() override;
  std::vector<::Extensions::Localization::FormatArg> AdditionalWordsForMessage() override;
  // Without a word to name the step is passed over: done, and the chain over.
  void OnShow() override;
  void HideCallback() override;

 protected:
  std::optional<Cells> GetCharactersForTutorial() override;
};

}  // namespace Corvane::Tutorials
