/*
 * Opens the letters on the board first, reports the use, and only then builds the animation. The
 * list of opened cells links the two loops: its order is the order of the picks, and a cell's
 * index sets its delay. The parts run side by side in one sequence on the `Game` stream.
 */
#include "game/hints/RocketHintController.h"

#include "data/WordInfo.h"
#include "engine/tween/Tweening.h"
#include "foundation/RectTransformExtensions.h"
#include "game/GameScreenController.h"
#include "game/crossword/CrosswordController.h"
#include "game/hints/HintEffects.h"
#include "game/vfx/GameHintVfx.h"

namespace Corvane::Screens::Game::Hints {

void RocketHintController::ShowHint(HintCallback onComplete) {
  auto* board = BoardOrFail(onComplete);
  if (!board) return;
  GameScreenController* screen = GameController();
  // Held as references and tested again in the second loop, because onComplete runs in between.
  std::vector<kiln::Ref<Crossword::CrosswordCharacterController>> opened;
  for (int i = 0; i < kMaxHintedCharacters; ++i) {
    auto* word = board->GetRandomHintableWord(true);
    // Running out of words ends the picking early; the cells opened so far still count as a use.
    if (!word) break;
    int k = 0;
    while (k < word->Length() && word->HintPositions.contains(k)) ++k;
    const auto cells = board->GetWordCharacterControllers(*word);
    // A word with no allowed cell from k on uses up its pass, so five passes may open fewer than
    // five letters.
    for (int p = k; p < static_cast<int>(cells.size()); ++p)
      if (cells[p] && cells[p]->AllowedForHint()) {
        board->AddHint(*cells[p], false, false);
        opened.push_back(cells[p]);
        break;
      }
  }
  if (opened.empty()) {
    onComplete(false, 0);
    return;
  }
  onComplete(true, 1);
  kiln::RectTransform* view = screen->GetCrosswordViewTransform();
  const auto range = view ? Corvane::Utils::RectTransformExtensions::MinMaxWordCornersX(*view)
                          : Corvane::Utils::MinMaxValues{};
  kiln::Sequence all = kiln::Tweening::NewSequence();
  for (size_t i = 0; i < opened.size(); ++i) {
    Crossword::CrosswordCharacterController* cell = opened[i].Get();
    if (!cell) continue;
    kiln::Sequence part = kiln::Tweening::NewSequence();
    // The first cell starts at once, the fourth after 0.1 * 3 = 0.3 s.
    const float delay = kRocketAnimationDelay * static_cast<float>(i);
    if (auto* kRocket = dynamic_cast<Corvane::Views::VFX::GameHintRocketVfx*>(
            HintEffects::Take(Corvane::Views::VFX::VfxType::GameHintRocket, view))) {
      kRocket->GetTransform().SetPosition(cell->GetTransform().Position());
      kRocket->GetTransform().SetAsLastSibling();
      part.Append(kRocket->Show(cell->GetTransform().Position(), range.Min, range.Max, delay));
    } else {
      // Without a rocket effect the wait alone keeps the letters opening one after another.
      part.AppendInterval(delay);
    }
    kiln::Tween reveal = cell->PlayShowHintAnimation(0, true);
    if (reveal.IsActive()) part.Append(reveal);
    // Join starts this together with the last appended step: the reveal, or the flight or wait
    // when the reveal is inactive.
    part.Join(board->OnCellHintedAnimation(*cell, true));
    all.Join(part);
  }
  HintEffects::AddParallel(false, all);
}

}  // namespace Corvane::Screens::Game::Hints
