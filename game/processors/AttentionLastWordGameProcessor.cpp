/*
 * Draws attention to the last unguessed word on a timer: Update counts a delay down, and the
 * result of TryAttention picks the next one.
 */
#include "game/processors/AttentionLastWordGameProcessor.h"

#include "engine/Time.h"
#include "game/GameScreenController.h"
#include "game/crossword/CrosswordController.h"

namespace Corvane::Screens::Game {

void AttentionLastWordGameProcessor::Update() {
  currentCheckDelay_ -= kiln::Time::DeltaTime();
  if (currentCheckDelay_ >= 0) return;
  currentCheckDelay_ = TryAttention() ? kCheckDelayDefault : kCheckDelayInit;
}

void AttentionLastWordGameProcessor::OnWordSelected(const std::string&, SelectWordResult result) {
  // A correct word restarts the wait, even in the middle of a longer one.
  if (result == SelectWordResult::Correct) currentCheckDelay_ = kCheckDelayInit;
}

bool AttentionLastWordGameProcessor::TryAttention() {
  auto* screen = GameController.Get();
  auto* board = screen ? screen->crosswordController.Get() : nullptr;
  const auto* level = board ? board->GetLevelInfo().get() : nullptr;
  if (!level) return false;
  const Corvane::Models::Data::WordInfo* last = nullptr;
  int unguessed = 0;
  for (const auto& word : level->Words) {
    if (word.IsGuessed) continue;
    // A second unguessed word settles the answer, so the scan stops there; with none left, `last`
    // stays null and the result is false too.
    if (++unguessed > 1) return false;
    last = &word;
  }
  if (!last) return false;
  board->AttentionToWord(*last);
  return true;
}

}  // namespace Corvane::Screens::Game
