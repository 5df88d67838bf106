#pragma once
// The tarot card: one card on a random free letter. When that letter opens, the card
// strikes the word with the most closed letters: its first closed letter is revealed
// as a hint and every other closed, unmarked letter of that word gets CoinValue
// coins, 0.3 s apart. Its positions: the card's letter-cell index, or none.
#include "game/crossword/mechanics/base/BaseConfiguredCrosswordMechanics.h"

namespace Corvane::Screens::Game::Crossword::Mechanics {

class TarotCardCrosswordMechanics : public Base::BaseConfiguredCrosswordMechanics {
 public:
  static constexpr float kAdvanceSoundCallTime = 0.5f;
  static constexpr float kCoinsStep = 0.3f;

  using BaseConfiguredCrosswordMechanics::BaseConfiguredCrosswordMechanics;

  CrosswordMechanics GetCrosswordMechanics() const override { return CrosswordMechanics::TarotCard; }
  std::vector<Corvane::Tutorials::TutorialType> AllMechanicsTutorials() const override {
    return {Corvane::Tutorials::TutorialType::TarotCardCrosswordMechanic};
  }
  Corvane::Tutorials::TutorialType GetTutorialType() const override {
    return Corvane::Tutorials::TutorialType::TarotCardCrosswordMechanic;
  }
  bool ExistsAtLevel() const override;
  void CreateMechanic() override;
  void RestoreMechanic() override;
  void OnCharacterHinted(CrosswordCharacterController& character, kiln::Tween animation) override;
  void OnCharacterFound(CrosswordCharacterController& character, kiln::Tween animation) override;
  void OnWordFound(const Corvane::Models::Data::WordInfo&, bool) override {}
  void OnMechanicsUpdated(CrosswordCharacterController&) override {}
  bool SaveCrosswordState(const Corvane::Models::Data::LevelInfo& levelInfo,
                          const std::vector<std::string>& alreadyFoundWords) override;
  void OnLevelComplete() override {}

  CrosswordCharacterController* TarotCharacter() const { return tarotCharacter_.Get(); }

 private:
  void OnCardOpened(CrosswordCharacterController& character, kiln::Tween animation);

  kiln::Ref<CrosswordCharacterController> tarotCharacter_;
};

}  // namespace Corvane::Screens::Game::Crossword::Mechanics
