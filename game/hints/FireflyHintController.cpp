/*
 * Picks words of the level, adds a hint on the first cell of each and puts coins on the free cells
 * behind it. SelectWords only reads the board and fills its list in passes, from the most
 * preferred words to the least. ShowHint then changes the board at once while it builds one master
 * sequence, so the animations only play out what has already happened. The use is reported when
 * that sequence has been built, not when it ends.
 */
#include "game/hints/FireflyHintController.h"

#include <algorithm>
#include <set>

#include "data/PlayerInventory.h"
#include "data/PlayerPrefsKeys.h"
#include "data/WordInfo.h"
#include "data/settings/GameSettings.h"
#include "engine/tween/Tweening.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "game/GameScreenController.h"
#include "game/crossword/CrosswordController.h"
#include "game/crossword/mechanics/CoinWordsCrosswordsMechanics.h"
#include "game/crossword/mechanics/CrosswordMechanicsExtensions.h"
#include "game/hints/HintEffects.h"
#include "game/hints/HintPanelView.h"
#include "game/tutorials/TutorialSetting.h"
#include "game/tutorials/TutorialsController.h"
#include "game/vfx/GameHintVfx.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Screens::Game::Hints {

namespace {

using Corvane::Models::PlayerItem;
using Corvane::Models::Data::WordInfo;
using Corvane::Screens::Game::Crossword::CrosswordCharacterController;
using Corvane::Screens::Game::Crossword::CrosswordController;
using Corvane::Tutorials::TutorialType;
using Words = std::vector<const WordInfo*>;

// Set difference keeping the order of `a`; words are equal by their text.
Words Without(const Words& a, const Words& b) {
  Words out;
  for (const WordInfo* w : a)
    if (std::none_of(b.begin(), b.end(), [w](const WordInfo* x) { return x->Word() == w->Word(); })) out.push_back(w);
  return out;
}

// The callers rely on the word itself being counted: a cell that belongs to one word gives 1, a
// crossing of two gives 2.
int Crossings(const CrosswordController& board, const CrosswordCharacterController& cell) {
  return static_cast<int>(board.GetWordsInfoByCharacterController(cell, true).size());
}

}  // namespace

bool FireflyHintController::ZeroValueShowed() {
  return Corvane::Utils::PlayerPrefsExtensions::GetBool(Corvane::Models::Data::PlayerPrefsKeys::kFireflyZeroValueShowed,
                                                        false);
}

void FireflyHintController::ZeroValueShowed(bool value) {
  Corvane::Utils::PlayerPrefsExtensions::SetBool(Corvane::Models::Data::PlayerPrefsKeys::kFireflyZeroValueShowed, value);
}

// The result points into the level's own word list, so it is valid only as long as that list is
// unchanged. `found` tells that a pass succeeded, not that there are words: with `owned` 0 the
// count is 0 and the first pass succeeds with an empty list, which ShowHint reports as a failed
// use.
FireflyHintController::Selection FireflyHintController::SelectWords(const CrosswordController& board, int owned,
                                                                     int cap) {
  Selection selection;
  if (!board.GetLevelInfo()) return selection;
  Words candidates, isolated, single;
  for (const WordInfo& word : board.GetLevelInfo()->Words) {
    // The hint opens position 0, so a word that already has it hinted would gain nothing.
    if (word.IsGuessed || word.HintPositions.contains(0)) continue;
    const auto cells = board.GetWordCharacterControllers(word);
    bool event = false, alone = true;
    int sum = 0;
    for (const auto& cell : cells) {
      if (!cell) continue;
      event = event || Crossword::Mechanics::CrosswordMechanicsExtensions::IsEventMechanics(cell->GetCrosswordMechanics());
      const int crossings = Crossings(board, *cell);
      alone = alone && crossings == 1;
      sum += crossings;
    }
    // One cell with event mechanics is enough to rule out the whole word.
    if (event) continue;
    candidates.push_back(&word);
    // With exactly one crossing of two words the sum is one above the length: five letters give 1
    // + 1 + 2 + 1 + 1 = 6. A word with two such crossings sums to 7 and is left for the later
    // passes.
    if (alone) isolated.push_back(&word);
    else if (sum == word.Length() + 1) single.push_back(&word);
  }
  const Words crossing = Without(candidates, isolated);
  // With 3 owned, a cap of 2 and 5 crossing words this is 2. Isolated words do not raise it.
  const int n = std::max(0, std::min({owned, cap, static_cast<int>(crossing.size())}));
  // Takes the first `count` words, or leaves the selection untouched when the list is too short.
  // The passes only append to the list, so words from earlier passes are used first.
  auto done = [&selection](const Words& list, int count) {
    if (static_cast<int>(list.size()) < count) return false;
    selection.words.assign(list.begin(), list.begin() + count);
    selection.found = true;
    return true;
  };
  // Pass 1: the single-crossing words.
  Words list = single;
  if (done(list, n)) return selection;
  // Pass 2: words sharing no cell with those already taken.
  const Words rest = Without(crossing, single);
  std::set<const CrosswordCharacterController*> taken;
  for (const WordInfo* w : list)
    for (const auto& c : board.GetWordCharacterControllers(*w)) taken.insert(c.Get());
  Words chosen;
  for (const WordInfo* w : rest) {
    const auto cells = board.GetWordCharacterControllers(*w);
    if (std::any_of(cells.begin(), cells.end(), [&taken](const auto& c) { return taken.contains(c.Get()); })) continue;
    chosen.push_back(w);
    // Each chosen word blocks its cells for those after it, so the level's word order decides
    // between two words that cross.
    for (const auto& c : cells) taken.insert(c.Get());
  }
  list.insert(list.end(), chosen.begin(), chosen.end());
  if (done(list, n)) return selection;
  // Pass 3: words whose first cell is no chosen word's first cell.
  std::set<const CrosswordCharacterController*> firsts;
  for (const WordInfo* w : list) {
    const auto cells = board.GetWordCharacterControllers(*w);
    if (!cells.empty()) firsts.insert(cells.front().Get());
  }
  for (const WordInfo* w : Without(rest, chosen)) {
    const auto cells = board.GetWordCharacterControllers(*w);
    if (!cells.empty() && !firsts.contains(cells.front().Get())) list.push_back(w);
  }
  if (done(list, n)) return selection;
  // Pass 4: the isolated words too, never more than may be used.
  list.insert(list.end(), isolated.begin(), isolated.end());
  if (list.empty()) return selection;
  // The limit is taken again from the full list, so this call cannot fall short. With 3 owned, a
  // cap of 3, two words from the earlier passes and two isolated ones, it takes min(3, 3, 4) = 3,
  // the third being isolated.
  done(list, std::max(0, std::min({owned, cap, static_cast<int>(list.size())})));
  return selection;
}

void FireflyHintController::ShowHint(HintCallback onComplete) {
  auto* board = BoardOrFail(onComplete);
  if (!board) return;
  GameScreenController* screen = GameController();
  auto& inventory = Corvane::Models::Data::PlayerInventory::Instance();
  const auto* settings = Corvane::Models::Data::Settings::GameSettings::Instance().HintsSettings.GetHintSettings(
      PlayerItem::Firefly);
  const int owned = inventory.HintCount(PlayerItem::Firefly);
  // Without settings the cap is 0 and no word is chosen.
  const Selection selection = SelectWords(*board, owned, settings ? settings->HintsCountUsedAtTime : 0);
  if (!selection.found) {
    onComplete(false, 0);
    return;
  }
  // The last check that can fail; it comes before the first AddHint, so a failed use leaves the
  // board as it was.
  auto* coins = board->TryGetMechanics<Crossword::Mechanics::CoinWordsCrosswordsMechanics>();
  if (!coins) {
    onComplete(false, 0);
    return;
  }
  const int n = static_cast<int>(selection.words.size());
  HintPanelView* panel = screen->HintPanel();
  kiln::Vector3 iconPosition = board->GetTransform().Position();
  // The panel's animations are completed on the spot to read the icon's position as it stands
  // during a use, then the panel is hidden again before the visible run. Without a panel or icon
  // the flight starts from the board's position.
  if (panel) {
    panel->ShowPanel().Complete();
    panel->PlayUseStartAnimation(owned).Complete();
    if (panel->HintIcon()) iconPosition = panel->HintIcon()->Position();
    panel->PlayUseEndAnimation().Complete();
    panel->HidePanel().Complete();
  }
  kiln::Sequence master = kiln::Tweening::NewSequence();
  if (panel) master.Append(panel->ShowPanel());
  master.AppendInterval(0.2f);
  master.AppendInterval(0);
  float delay = 0;
  for (int i = 0; i < n; ++i) {
    const WordInfo& word = *selection.words[i];
    const auto cells = board->GetWordCharacterControllers(word);
    if (cells.empty() || !cells.front()) continue;
    kiln::Sequence coinSequence = kiln::Tweening::NewSequence();
    // The first cell gets the hint, so coins start at the second, and only on cells without
    // mechanics. Position 1 starts at 0 and position 3 at two steps; a skipped cell leaves its gap
    // in the timing.
    for (size_t p = 1; p < cells.size(); ++p) {
      if (!cells[p] || cells[p]->GetCrosswordMechanics() != Crossword::Mechanics::CrosswordMechanics::None) continue;
      kiln::Tween appear = coins->UpdateCoinsMechanics(*cells[p], 1);
      if (appear.IsActive()) coinSequence.Insert(kCoinStep * static_cast<float>(p - 1), appear);
    }
    CrosswordCharacterController& first = *cells.front();
    board->AddHint(first, false, false);
    kiln::Sequence wordAnimation = kiln::Tweening::NewSequence();
    wordAnimation.Append(board->OnCellHintedAnimation(first, true));
    kiln::Tween reveal = first.PlayShowHintAnimation(0, true);
    if (reveal.IsActive()) wordAnimation.Join(reveal);
    // The coins start a tenth of the way into the reveal, measured before they are inserted. The
    // whole is then paused, because onCellSit starts it and not the master sequence.
    wordAnimation.Insert(0.1f * wordAnimation.Duration(), coinSequence);
    wordAnimation.Pause();

    // Passes the number left after this word: with 5 owned, 4 for the first and 3 for the second.
    kiln::Tween start = panel ? panel->PlayUseStartAnimation(owned - i - 1) : kiln::Tween(kiln::Tweening::NewSequence());
    kiln::Sequence c = kiln::Tweening::NewSequence();
    c.Append(start);
    if (panel) c.Append(panel->PlayUseEndAnimation());
    kiln::Sequence part = kiln::Tweening::NewSequence();
    part.SetDelay(delay);
    part.Insert(0, c);
    // Holds its own handle to the word's animation, since it runs after this pass of the loop has
    // ended.
    auto onCellSit = [wordAnimation]() mutable {
      wordAnimation.Play();
      Corvane::Audio::AudioController::Instance()->PlayAudioAction(Corvane::Audio::AudioActionType::FireflyOpen);
    };
    auto* firefly = dynamic_cast<Corvane::Views::VFX::GameHintFireflyVfx*>(
        HintEffects::Take(Corvane::Views::VFX::VfxType::GameHintFirefly, &screen->GetTransform()));
    // If no firefly effect is to be had, the word still opens, at the moment the flight would have
    // begun.
    if (firefly) {
      firefly->GetTransform().SetPosition(first.GetTransform().Position());
      std::vector<kiln::Vector3> positions;
      for (const auto& cell : cells)
        if (cell) positions.push_back(cell->GetTransform().Position());
      float ratio = 1;
      const auto base = first.OriginalRect();
      const auto now = first.GetRectTransform().GetRect();
      const float baseLength = std::sqrt(base.x * base.x + base.y * base.y);
      // The cell's present diagonal over its original one: a 100 x 100 cell now drawn at 50 x 50
      // gives 0.5. A zero original size keeps 1 and avoids dividing by zero.
      if (baseLength > 0) ratio = std::sqrt(now.width * now.width + now.height * now.height) / baseLength;
      kiln::Tween fly = firefly->Show(iconPosition, positions, ratio,
                                      word.Orientation() == WordInfo::WordOrientation::Horizontal, 0, onCellSit);
      part.Insert(delay + 0.8f * start.Duration(), fly);
    } else {
      part.InsertCallback(delay + 0.8f * start.Duration(), onCellSit);
    }
    master.Join(part);
    // Only the panel's part counts, not the flight: at 0.6 s each, three words get delays of 0,
    // 0.6 and 1.2.
    delay += c.Duration();
  }
  // A firefly tutorial that is due takes the animation into the `BeforeGame` stream
  // and hides the panel itself; without such a tutorial in the scene the panel hides
  // when the animation ends.
  auto* tutorials = Corvane::Tutorials::TutorialsController::Instance();
  // The first step takes precedence; the second is due only when this use spends every firefly the
  // player owns.
  TutorialType tutorial = TutorialType::None;
  if (Corvane::Tutorials::TutorialSetting::IsActive(TutorialType::FireflyHintFirstStep))
    tutorial = TutorialType::FireflyHintFirstStep;
  else if (Corvane::Tutorials::TutorialSetting::IsActive(TutorialType::FireflyHintSecondStep) && owned == n)
    tutorial = TutorialType::FireflyHintSecondStep;
  if (tutorial != TutorialType::None) {
    tutorials->SetEvent(tutorial);
    HintEffects::AddParallel(true, master);
  }
  if ((tutorial == TutorialType::None || !tutorials->HasTutorial(tutorial)) && panel) master.Append(panel->HidePanel());
  // A use that opens no word is no use: nothing is paid.
  onComplete(n > 0, n);
}

}  // namespace Corvane::Screens::Game::Hints
