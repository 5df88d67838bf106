#pragma once
// Pulses the last unguessed word of the board: 3 s after the word before it was
// found, then every 60 s while it stays the last one.
#include "game/processors/BaseGameProcessor.h"

namespace Corvane::Screens::Game {

class AttentionLastWordGameProcessor : public BaseGameProcessor {
 public:
  static constexpr float kCheckDelayInit = 3;
  static constexpr float kCheckDelayDefault = 60;

  using BaseGameProcessor::BaseGameProcessor;

  void Update() override;
  void OnGameScreenShown() override {}
  void OnHintClick(Corvane::Models::PlayerItem) override {}
  void OnZavaruZuvudClick() override {}
  void OnShuffleAlphabet() override {}
  void OnWordSelected(const std::string& selectedWord, SelectWordResult result) override;

  float CurrentCheckDelay() const { return currentCheckDelay_; }

 private:
  // Asks the board to pulse the only unguessed word; false when there is not exactly one.
  bool TryAttention();

  float currentCheckDelay_ = kCheckDelayInit;
};

}  // namespace Corvane::Screens::Game
