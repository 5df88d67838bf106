/*
 * Compares one candidate cell per word, then opens, reveals and reports the single winner.
 */
#include "game/hints/LightningHintController.h"

#include <algorithm>
#include <climits>

#include "data/WordInfo.h"
#include "game/GameScreenController.h"
#include "game/crossword/CrosswordController.h"
#include "game/hints/HintEffects.h"
#include "shell/audio/AudioController.h"
#include "shell/dialogs/DialogsHelper.h"

namespace Corvane::Screens::Game::Hints {

void LightningHintController::ShowHint(HintCallback onComplete) {
  auto* board = BoardOrFail(onComplete);
  if (!board) return;
  std::vector<Corvane::Models::Data::WordInfo*> words;
  for (auto& word : board->GetLevelInfo()->Words) words.push_back(&word);
  // Sorts pointers, so the level's own word list keeps its order; the stable sort keeps level
  // order among words of equal length.
  std::stable_sort(words.begin(), words.end(), [](auto* a, auto* b) { return a->Length() < b->Length(); });

  Crossword::CrosswordCharacterController* best = nullptr;
  int bestIndex = INT_MAX;
  bool blocked = false;
  for (auto* word : words) {
    if (!word->IsHintAvailable()) continue;
    // Counts the unbroken run of opened letters from the start: positions 0, 1 and 3 give k = 2.
    int k = 0;
    while (k < word->Length() && word->HintPositions.contains(k)) ++k;
    const auto cells = board->GetWordCharacterControllers(*word);
    int j = -1;
    // Null cells and cells not allowed are passed over: with k = 2, cell 2 not allowed and cell 3
    // allowed, j becomes 3.
    for (int p = k; p < static_cast<int>(cells.size()); ++p)
      if (cells[p] && cells[p]->AllowedForHint()) {
        j = p;
        break;
      }
    if (j < 0) {
      blocked = true;
      continue;
    }
    // The strict comparison keeps the shorter word on a tie, as it came first.
    if (j < bestIndex) {
      bestIndex = j;
      best = cells[j].Get();
    }
  }
  if (!best) {
    // The notice is only for words that still had a hint but no allowed cell; a board with nothing
    // left to hint fails silently.
    if (blocked) Corvane::Dialogs::DialogsHelper::Notification::ShowHintNotAllowed();
    onComplete(false, 0);
    return;
  }
  HintEffects::HoldGameStream();
  // Opened before onComplete runs, so the callback meets the board with the letter already in
  // place.
  board->AddHint(*best, false, false);
  board->OnCellHintedAnimation(*best, true);
  best->PlayShowHintAnimation(0, true);
  HintEffects::Take(Corvane::Views::VFX::VfxType::GameHintLighting, &best->GetTransform());
  onComplete(true, 1);
  Corvane::Audio::AudioController::Instance()->PlayAudioAction(Corvane::Audio::AudioActionType::HintLighting);
}

}  // namespace Corvane::Screens::Game::Hints
