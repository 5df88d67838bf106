#pragma once
// The firefly hint's two tutorials. The first shows while the first fireflies fly:
// it lifts the cells the fireflies opened (the opened cells of every word whose first
// letter is open, other than plain closed ones) and names how many fly at a time.
// The second shows when the last fireflies are spent and leads to the shop. Both
// slide the firefly panel away when hidden.
#include "game/tutorials/crossword/BaseCrosswordTutorialSetting.h"

namespace Corvane::Screens::Game {
class GameScreenController;
}

namespace Corvane::Tutorials {

class FireflyHintFirstStepTutorialLogic : public BaseCrosswordTutorialSetting {
 public:
  // Scene value.
  kiln::Ref<Corvane::Screens::Game::GameScreenController> screenController;

  TutorialType GetTutorialType() const override { return TutorialType::FireflyHintFirstStep; }
  std::vector<::Extensions::Localization::FormatArg> AdditionalWordsForMessage() override;
  void OnShow() override;
  void HideCallback() override;

 protected:
  std::optional<Cells> GetCharactersForTutorial() override;
};

class FireflyHintSecondStepTutorialLogic : public BaseCrosswordTutorialSetting {
 public:
  kiln::Ref<Corvane::Screens::Game::GameScreenController> screenController;

  TutorialType GetTutorialType() const override { return TutorialType::FireflyHintSecondStep; }
  void OnShow() override;
  void HideCallback() override;

 protected:
  std::optional<Cells> GetCharactersForTutorial() override { return Cells{}; }
};

}  // namespace Corvane::Tutorials
