#pragma once
// The cursed word: on creation every letter of the board gets CoinValue coins and one
// random word is cursed. Each crossword word the player finds (not by a hint) makes
// the curse eat the coins of the cursed word's closed letters and jump, one strike
// per letter, to a word with a closed coin letter outside the found word. Finding the
// cursed word collects its coins and ends the curse. Positions: the cursed word's
// index in the level's word list, or none.
//
// On its tutorial level the letter wheel shows the cursed word's path from the third
// found word on (the first on a level of at most three words). Those wheel handlers
// are dropped when the curse ends, when the level completes, when the game screen
// stops being the current screen (the back key) and with the mechanic itself (the
// next level's set-up), so no later level sees an old path.
#include <optional>
#include <string>

#include "engine/Event.h"
#include "game/crossword/mechanics/base/BaseConfiguredCrosswordMechanics.h"

namespace Corvane::Screens::Game::Crossword::Mechanics {

class CursedWordCrosswordsMechanics : public Base::BaseConfiguredCrosswordMechanics {
 public:
  // The strike's duration per world unit of the larger end-point distance.
  static constexpr float kStrikeSecondsPerUnit = 0.5f;

  using BaseConfiguredCrosswordMechanics::BaseConfiguredCrosswordMechanics;

  CrosswordMechanics GetCrosswordMechanics() const override { return CrosswordMechanics::CursedWord; }
  std::vector<Corvane::Tutorials::TutorialType> AllMechanicsTutorials() const override {
    return {Corvane::Tutorials::TutorialType::CursedWordCrosswordMechanic};
  }
  Corvane::Tutorials::TutorialType GetTutorialType() const override {
    return Corvane::Tutorials::TutorialType::CursedWordCrosswordMechanic;
  }
  bool ExistsAtLevel() const override { return cursedWord_ != nullptr; }
  void CreateMechanic() override;
  void RestoreMechanic() override;
  void OnCharacterHinted(CrosswordCharacterController& character, kiln::Tween animation) override;
  void OnCharacterFound(CrosswordCharacterController& character, kiln::Tween animation) override;
  void OnWordFound(const Corvane::Models::Data::WordInfo& wordInfo, bool fromHint) override;
  void OnMechanicsUpdated(CrosswordCharacterController&) override {}
  bool SaveCrosswordState(const Corvane::Models::Data::LevelInfo& levelInfo,
                          const std::vector<std::string>& alreadyFoundWords) override;
  void OnLevelComplete() override;
  void TryShowTutorialHint() override;

  const Corvane::Models::Data::WordInfo* CursedWord() const { return cursedWord_; }
  bool IsSubscribed() const { return subscribed_; }
  // The strike of letter m of n: the parameter along both words (0 for a one-letter
  // word) and its start and end on the old and new words' end points.
  static float StrikeParameter(int m, int n);
  static kiln::Vector3 Lerp(kiln::Vector3 a, kiln::Vector3 b, float t) { return a + (b - a) * t; }

 private:
  void ClearFlagsOnOpen(CrosswordCharacterController& character, kiln::Tween animation);
  void DetachWheel();
  bool IsCursedCell(const Corvane::Models::Data::WordInfo* word, const CrosswordCharacterController& cell) const;

  const Corvane::Models::Data::WordInfo* cursedWord_ = nullptr;
  const Corvane::Models::Data::WordInfo* guessedCursedWord_ = nullptr;
  bool subscribed_ = false;
  kiln::Subscription wordSelected_;
  kiln::Subscription shuffleEnd_;
  kiln::Subscription screenChange_;
};

}  // namespace Corvane::Screens::Game::Crossword::Mechanics
