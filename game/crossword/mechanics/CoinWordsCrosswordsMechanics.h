#pragma once
// Coin words: every closed letter of a word the level marks as a coin word carries a
// coin, paid when the letter opens (by a word or a hint) and flown to the coin
// counter. It is also the board's one cashier: the other mechanics put their coins
// on cells through UpdateCoinsMechanics, and it pays them.
//
// Its data is the map from letter-cell index to coins, stored as one JSON object
// ({"3":1,"5":1}) in the order the coins were placed; it stores no positions.
#include <set>
#include <utility>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/crossword/mechanics/base/BaseCrosswordMechanics.h"

namespace Corvane::Screens::Game::Crossword::Mechanics {

class CoinWordsCrosswordsMechanics : public Base::BaseCrosswordMechanics {
 public:
  static constexpr int kBonusCoinsAmount = 1;

  using BaseCrosswordMechanics::BaseCrosswordMechanics;

  CrosswordMechanics GetCrosswordMechanics() const override { return CrosswordMechanics::CoinWords; }
  bool IsAvailable() override;
  bool ExistsAtLevel() const override;
  void OnCrosswordSetup() override;
  void OnCharacterHinted(CrosswordCharacterController& character, kiln::Tween hintAnimation) override;
  void OnCharacterFound(CrosswordCharacterController& character, kiln::Tween foundAnimation) override;
  void OnWordFound(const Corvane::Models::Data::WordInfo&, bool) override {}
  void OnMechanicsUpdated(CrosswordCharacterController& character) override;
  bool SaveCrosswordState(const Corvane::Models::Data::LevelInfo& levelInfo,
                          const std::vector<std::string>& alreadyFoundWords) override;
  void OnLevelComplete() override {}

  // Puts `amount` coins on the cell (marked with animation); returns the mark's
  // appearance for the caller's own sequence.
  kiln::Tween UpdateCoinsMechanics(CrosswordCharacterController& character, int amount);

  // The coins on the cell at that letter-cell index; 0 for none.
  int CoinsAt(int index) const;
  const std::vector<std::pair<int, int>>& CoinsAmountMap() const { return coinsAmountMap_; }

 private:
  void Pay(CrosswordCharacterController& character, kiln::Tween animation);
  void SetAmount(int index, int amount);
  void EraseAmount(int index);

  std::set<const CrosswordCharacterController*> coinCharacters_;
  // Insertion-ordered, as it is stored.
  std::vector<std::pair<int, int>> coinsAmountMap_;
};

}  // namespace Corvane::Screens::Game::Crossword::Mechanics
