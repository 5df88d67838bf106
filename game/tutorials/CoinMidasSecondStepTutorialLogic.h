#pragma once
// The Midas coin's second step: it guides a swipe of a "false" word on the letter
// wheel (a word of the level off the coin's cell) and remembers that word, so a
// restart shows the same one. The wheel's letters, the current word and the cursor
// are lifted above the dim while it shows; only the false word is accepted, any
// other word starts the guidance again. Shown on a level that lacks the stored word,
// the chain starts again at step 1.
#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "game/tutorials/TutorialSetting.h"

namespace Corvane::Screens::Game::Crossword {
class CrosswordController;
}
namespace Corvane::Screens::Game::Alphabet {
class GameAlphabetController;
}

namespace Corvane::Tutorials {

class CoinMidasSecondStepTutorialLogic : public TutorialSetting {
 public:
  // Without the coin's move to end it, the block screen between the steps goes
  // after this time all the same, so the screen never stays blocked.
  static constexpr float kBlockScreenLimit = 2;

  // Scene values.
  TutorialType type = TutorialType::CoinMidasCrosswordMechanicSecondStep;
  kiln::Ref<Corvane::Screens::Game::Crossword::CrosswordController> crosswordController;
  kiln::Ref<Corvane::Screens::Game::Alphabet::GameAlphabetController> alphabetController;

  TutorialType GetTutorialType() const override { return type; }
  std::vector<::Extensions::Localization::FormatArg> AdditionalWordsForMessage() override;
  void OnShow() override;
  void HideCallback() override;

  // The false word for the board's coin (stored, or chosen and stored); empty when
  // the level has none.
  std::string FalseWord();
  // Forgets the stored false word (a reset level's mechanics data).
  static void DeleteTutorialData();
  bool IsWrongLevel() const { return wrongLevel_; }

 private:
  void Guide();
  void OnWordSelected(const std::string& word);
  void Lift(kiln::Transform* part);
  void PutBack();

  std::string falseWord_;
  bool wrongLevel_ = false;
  bool guiding_ = false;
  std::vector<std::pair<kiln::Ref<kiln::Transform>, std::pair<kiln::Ref<kiln::Transform>, int>>> lifted_;
  kiln::Subscription selected_;
  kiln::Subscription midasMoved_;
  kiln::Tween blockLimit_;
};

}  // namespace Corvane::Tutorials
