#pragma once
// The Midas coin: a coin on one letter of a chosen word (a word with fewer letters
// than the level has words). Every crossword word the player finds (not by a hint)
// that does not hold the coin makes it hop to the next closed, unmarked letter of
// its word; with none left it is lost. Opening its letter bursts it: CoinValue coins
// on every closed, unmarked letter of the board outside the last found word, each
// appearing 0.4 s per world unit of distance from the coin.
//
// Positions: the letter-cell indexes of the cells the coin may still visit, while it
// exists. With no eligible word (possible when the nearest-level rule brings it in)
// no coin is placed and nothing is stored.
#include <vector>

#include "engine/Event.h"
#include "engine/tween/Sequence.h"
#include "game/crossword/mechanics/base/BaseConfiguredCrosswordMechanics.h"

namespace Corvane::Screens::Game::Crossword::Mechanics {

class CoinMidasCrosswordMechanics : public Base::BaseConfiguredCrosswordMechanics {
 public:
  static constexpr float kBurstDelayPerUnit = 0.4f;

  using BaseConfiguredCrosswordMechanics::BaseConfiguredCrosswordMechanics;

  // A hop's strike reached the coin's new cell.
  kiln::Event<> MidasMovingAnimationComplete;

  CrosswordMechanics GetCrosswordMechanics() const override { return CrosswordMechanics::CoinMidas; }
  std::vector<Corvane::Tutorials::TutorialType> AllMechanicsTutorials() const override;
  Corvane::Tutorials::TutorialType GetTutorialType() const override;
  bool IsAvailable() override;
  bool ExistsAtLevel() const override;
  void CreateMechanic() override;
  void RestoreMechanic() override;
  void OnCharacterHinted(CrosswordCharacterController& character, kiln::Tween animation) override;
  void OnCharacterFound(CrosswordCharacterController& character, kiln::Tween animation) override;
  void OnWordFound(const Corvane::Models::Data::WordInfo& wordInfo, bool fromHint) override;
  void OnMechanicsUpdated(CrosswordCharacterController&) override {}
  bool SaveCrosswordState(const Corvane::Models::Data::LevelInfo& levelInfo,
                          const std::vector<std::string>& alreadyFoundWords) override;
  void OnLevelComplete() override {}

  // The words the coin may be placed on.
  std::vector<const Corvane::Models::Data::WordInfo*> EligibleWords() const;
  // The first index after `previous` whose cell has a letter, is closed and unmarked; -1.
  static int NextActiveCharacterIndex(const std::vector<kiln::Ref<CrosswordCharacterController>>& list, int previous);
  // The burst (paused by the caller or played).
  kiln::Sequence SpawnCoins();
  void OnCoinMidasFound(kiln::Tween animation);

  CrosswordCharacterController* CoinMidas() const;
  const std::vector<kiln::Ref<CrosswordCharacterController>>& ActiveWordCharacters() const {
    return activeWordCharacters_;
  }

 private:
  void RemoveFromList(const CrosswordCharacterController* cell);

  std::vector<kiln::Ref<CrosswordCharacterController>> activeWordCharacters_;
  int activeCharacterIndex_ = -1;
  std::vector<kiln::Ref<CrosswordCharacterController>> lastFoundedWordCharacters_;
};

}  // namespace Corvane::Screens::Game::Crossword::Mechanics
