/*
 * Lays a curse over one word and moves it to another each time the player finds a different word.
 * cursedWord_ points to the current word and is null when there is no curse; guessedCursedWord_
 * remembers a cursed word that was found, so that its letters can still be recognised. The curse
 * can only move to a closed letter that carries coins, so it depends on those
 * CoinWordsCrosswordsMechanics keeps on the board. The tutorial hint on the letter wheel follows
 * the same pointer, through subscriptions that DetachWheel ends.
 */
#include "game/crossword/mechanics/CursedWordCrosswordsMechanics.h"

#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "engine/Random.h"
#include "engine/tween/Tweening.h"
#include "game/GameScreenController.h"
#include "game/alphabet/GameAlphabetController.h"
#include "game/crossword/CrosswordController.h"
#include "game/crossword/mechanics/CoinWordsCrosswordsMechanics.h"
#include "game/crossword/mechanics/ConfiguredMechanicsSupport.h"
#include "game/crossword/mechanics/CrosswordMechanicsExtensions.h"
#include "game/crossword/mechanics/MechanicsHelper.h"
#include "game/vfx/BoardUnits.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Screens::Game::Crossword::Mechanics {

namespace {
using Corvane::Audio::AudioActionType;
using Corvane::Models::Data::WordInfo;
using Corvane::Views::VFX::VfxType;
using CellRef = kiln::Ref<CrosswordCharacterController>;

// Null if the board, its screen or the wheel is absent, so callers need a single test.
Alphabet::GameAlphabetController* Wheel(const CrosswordController* board) {
  GameScreenController* screen = board ? board->GetGameScreenController() : nullptr;
  return screen ? screen->alphabetController.Get() : nullptr;
}

void Report(CrosswordMechanics mechanics, bool byWord) {
  Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackConfiguredMechanicsOnFound(mechanics, byWord);
}
}  // namespace

// Spreads the letters evenly from 0 to 1: five letters give 0, 0.25, 0.5, 0.75 and 1. A one-letter
// word gives 0, which avoids dividing by zero.
float CursedWordCrosswordsMechanics::StrikeParameter(int m, int n) {
  if (n <= 1) return 0;
  return std::clamp(static_cast<float>(m) / static_cast<float>(n - 1), 0.0f, 1.0f);
}

// Takes the word as a parameter because OnCharacterFound asks about both the current and the
// already guessed cursed word; a null word matches no cell.
bool CursedWordCrosswordsMechanics::IsCursedCell(const WordInfo* word, const CrosswordCharacterController& cell) const {
  const CrosswordController* board = GetCrosswordController();
  if (!word || !board) return false;
  for (const CellRef& c : board->GetWordCharacterControllers(*word))
    if (c.Get() == &cell) return true;
  return false;
}

// Every cell first receives CoinValue coins, and the curse is then added on top, so a cursed
// letter carries both flags (1 | 8 = 9). Those coins are what later hops look for.
void CursedWordCrosswordsMechanics::CreateMechanic() {
  CrosswordController* board = GetCrosswordController();
  if (!board) return;
  if (auto* coins = board->TryGetMechanics<CoinWordsCrosswordsMechanics>()) {
    const int coinValue = GetMechanicsInfo() ? GetMechanicsInfo()->CoinValue : 0;
    for (const CellRef& cell : board->CharacterCellsList())
      if (cell) coins->UpdateCoinsMechanics(*cell, coinValue);
  }
  cursedWord_ = board->GetRandomHintableWord(false);
  if (!cursedWord_) return;
  for (const CellRef& cell : board->GetWordCharacterControllers(*cursedWord_))
    if (cell) ConfiguredMechanicsSupport::AddToGameStream(cell->UpdateMechanics(CrosswordMechanics::CursedWord, true));
}

// The stored position is an index into the level's Words, not a cell index, and only the first
// entry is read. With 8 words, 0 to 7 are accepted; anything else is logged and leaves no curse.
// No coins are placed here.
void CursedWordCrosswordsMechanics::RestoreMechanic() {
  CrosswordController* board = GetCrosswordController();
  cursedWord_ = nullptr;
  if (!board || !board->GetLevelInfo()) return;
  const auto positions = MechanicsHelper::LoadMechanicsPositions(*this);
  if (positions.empty()) return;
  const auto& words = board->GetLevelInfo()->Words;
  if (positions.front() < 0 || positions.front() >= static_cast<int>(words.size())) {
    kiln::Log::Error("[CursedWordCrosswordsMechanics] the stored cursed word " + std::to_string(positions.front()) +
                     " is not one of the level's " + std::to_string(words.size()) + " words; there is no curse");
    return;
  }
  cursedWord_ = &words[positions.front()];
  for (const CellRef& cell : board->GetWordCharacterControllers(*cursedWord_))
    if (cell && cell->State() == CharacterState::Default)
      ConfiguredMechanicsSupport::AddToGameStream(cell->UpdateMechanics(CrosswordMechanics::CursedWord, false));
}

void CursedWordCrosswordsMechanics::OnWordFound(const WordInfo& found, bool fromHint) {
  CrosswordController* board = GetCrosswordController();
  if (fromHint || !cursedWord_ || !board) return;
  if (found.Word() == cursedWord_->Word()) {
    // The word is kept under the second pointer because OnCharacterFound must still recognise its
    // letters once the curse itself has ended.
    guessedCursedWord_ = cursedWord_;
    cursedWord_ = nullptr;
    ConfiguredMechanicsSupport::Play(AudioActionType::CursedWordOpen);
    Report(GetCrosswordMechanics(), true);
  } else {
    const auto foundCells = board->GetWordCharacterControllers(found);
    auto inFound = [&foundCells](const CrosswordCharacterController* c) {
      return std::any_of(foundCells.begin(), foundCells.end(), [c](const CellRef& f) { return f.Get() == c; });
    };
    const auto oldCells = board->GetWordCharacterControllers(*cursedWord_);
    std::vector<std::pair<CellRef, kiln::Tween>> cleared;
    for (const CellRef& cell : oldCells) {
      if (!cell) continue;
      // A letter of the found word that carries more than the curse, such as coins, is left alone:
      // adding None clears every flag, the coin flag included. A letter with the curse alone is
      // cleared here.
      if (inFound(cell.Get()) && cell->GetCrosswordMechanics() != CrosswordMechanics::CursedWord) continue;
      // The hiding tween is kept with its cell, because the new word may cross the old one and
      // mark the same cell again.
      cleared.emplace_back(cell, cell->UpdateMechanics(CrosswordMechanics::None, true));
    }
    // The new cell: closed, outside the found word, with coins.
    const auto& list = board->CharacterCellsList();
    CrosswordCharacterController* target = nullptr;
    if (!list.empty()) {
      const int count = static_cast<int>(list.size());
      // Starts at a random cell and goes round the list once: with 10 cells and start 8 the order
      // is 8, 9, 0 and so on to 7. This finds a matching cell whenever there is one.
      const int start = kiln::Random::Range(0, count);
      for (int k = 0; k < count && !target; ++k) {
        CrosswordCharacterController* cell = list[(start + k) % count].Get();
        if (cell && cell->State() == CharacterState::Default && !inFound(cell) &&
            CrosswordMechanicsExtensions::Contains(cell->GetCrosswordMechanics(), CrosswordMechanics::CoinWords))
          target = cell;
      }
    }
    const WordInfo* next = nullptr;
    if (target)
      for (const WordInfo* word : board->GetWordsInfoByCharacterController(*target, true)) {
        next = word;
        break;
      }
    // Without a suitable letter, or without a word through it, the curse ends.
    if (!next) {
      cursedWord_ = nullptr;
    } else {
      const kiln::Vector3 o1 = oldCells.front()->GetTransform().Position();
      const kiln::Vector3 o2 = oldCells.back()->GetTransform().Position();
      const auto newCells = board->GetWordCharacterControllers(*next);
      const kiln::Vector3 n1 = newCells.front()->GetTransform().Position();
      const kiln::Vector3 n2 = newCells.back()->GetTransform().Position();
      const kiln::Transform* reference = &board->GetTransform();
      // The larger of the start-to-start and end-to-end distances sets one duration for all
      // strikes: ends 2 and 3 units apart give 3 times kStrikeSecondsPerUnit.
      const float d = std::max(Corvane::Views::VFX::BoardUnits::Distance(o1, n1, reference),
                               Corvane::Views::VFX::BoardUnits::Distance(o2, n2, reference));
      const int n = static_cast<int>(newCells.size());
      for (int m = 0; m < n; ++m) {
        CrosswordCharacterController* cell = newCells[m].Get();
        // Open letters get no strike or mark but still count in m and n, so the others keep their
        // place along the line.
        if (!cell || cell->State() != CharacterState::Default) continue;
        for (auto& [clearedCell, hide] : cleared)
          if (clearedCell.Get() == cell) {
            // For a cell shared by both words the hiding is finished at once, and its flags are
            // cleared again before the new mark is set. Otherwise the old tween would still be
            // running under the new one.
            if (hide.IsActive()) hide.Complete();
            cell->UpdateMechanics(CrosswordMechanics::None, false);
          }
        kiln::Tween mark = cell->UpdateMechanics(CrosswordMechanics::CursedWord, true);
        const float t = StrikeParameter(m, n);
        kiln::Sequence strike = kiln::Tweening::NewSequence();
        // Start and end points use the same fraction t along the old and the new word, so words of
        // different lengths still match end to end.
        strike.Append(ConfiguredMechanicsSupport::Strike(VfxType::CrosswordMechanicsCursedWordStrike,
                                                         &board->GetTransform(), Lerp(o1, o2, t), Lerp(n1, n2, t),
                                                         kStrikeSecondsPerUnit * d));
        if (mark.IsActive()) strike.Append(mark);
      }
      cursedWord_ = next;
    }
  }
  // The hint and the save come last because both depend on the final value of cursedWord_.
  IfIsTutorialLevelTryShowTutorialHint();
  board->SaveCrosswordsState();
}

void CursedWordCrosswordsMechanics::ClearFlagsOnOpen(CrosswordCharacterController& character, kiln::Tween animation) {
  if (character.GetCrosswordMechanics() == CrosswordMechanics::None) return;
  kiln::Ref<CrosswordCharacterController> cell = &character;
  auto clear = [cell] {
    if (cell) cell->UpdateMechanics(CrosswordMechanics::None, false);
  };
  // An inactive animation has no start to wait for, so the flags are cleared immediately.
  if (!animation.IsActive()) {
    clear();
    return;
  }
  // The coin payment clears the flags itself when it set the play-start callback.
  if (animation.OnPlayCallback()) return;
  animation.OnPlay(clear);
}

void CursedWordCrosswordsMechanics::OnCharacterHinted(CrosswordCharacterController& character, kiln::Tween animation) {
  CrosswordController* board = GetCrosswordController();
  if (!board || !cursedWord_ || !IsCursedCell(cursedWord_, character)) return;
  const auto cells = board->GetWordCharacterControllers(*cursedWord_);
  // The curse is lifted only when the last of its letters is open; a missing cell counts as open.
  // With 4 letters, three hints change nothing here and the fourth ends it.
  if (std::all_of(cells.begin(), cells.end(),
                  [](const CellRef& c) { return !c || c->State() != CharacterState::Default; })) {
    const bool byWord = !board->AlreadyFoundWords().empty() && board->AlreadyFoundWords().back() == cursedWord_->Word();
    Report(GetCrosswordMechanics(), byWord);
    cursedWord_ = nullptr;
    TryShowTutorialHint();
  }
  ClearFlagsOnOpen(character, animation);
}

void CursedWordCrosswordsMechanics::OnCharacterFound(CrosswordCharacterController& character, kiln::Tween animation) {
  if (IsCursedCell(cursedWord_, character) || IsCursedCell(guessedCursedWord_, character))
    ClearFlagsOnOpen(character, animation);
}

void CursedWordCrosswordsMechanics::TryShowTutorialHint() {
  CrosswordController* board = GetCrosswordController();
  if (!board || !board->GetLevelInfo()) return;
  const int words = static_cast<int>(board->GetLevelInfo()->Words.size());
  const int guessed = words - board->GetUnguessedWordsCount();
  // The hint needs three guessed words, or at least one in a level of up to three words. With 5
  // words, 2 guessed is too early and 3 is enough; with 3 words, 1 is enough.
  if (!(guessed >= 3 || (guessed >= 1 && guessed <= 2 && words <= 3))) return;
  auto* router = Corvane::Screens::ScreensRouter::Instance();
  if (!router || router->CurrentScreen().Value() != Corvane::Screens::Screen::Game) return;
  auto* wheel = Wheel(board);
  if (!wheel) return;
  if (cursedWord_) {
    wheel->ShowTutorial(cursedWord_->Word(), true);
    // The subscribed events call this method again, so the flag keeps each call from adding
    // another set of subscriptions.
    if (!subscribed_) {
      auto show = [self = this, alive = Lifetime()] {
        if (!alive.expired()) self->TryShowTutorialHint();
      };
      wordSelected_ = wheel->OnWordSelected.Add([show](const std::string&) { show(); });
      shuffleEnd_ = wheel->OnShuffleAnimationEnd.Add(show);
      // Leaving the game screen (the back key) ends the hint there.
      auto currentScreen = router->CurrentScreen();
      screenChange_ = currentScreen.AddOnChange(
          [self = this, alive = Lifetime()](const Corvane::Screens::Screen& screen) {
            if (!alive.expired() && screen != Corvane::Screens::Screen::Game) self->DetachWheel();
          });
      subscribed_ = true;
    }
  } else {
    // Hidden here as well because DetachWheel does nothing when there was no subscription.
    wheel->HideTutorial();
    DetachWheel();
  }
}

// Does nothing when not subscribed, so it can be called repeatedly. The subscriptions are dropped
// even if the wheel no longer exists.
void CursedWordCrosswordsMechanics::DetachWheel() {
  if (!subscribed_) return;
  if (auto* wheel = Wheel(GetCrosswordController())) wheel->HideTutorial();
  wordSelected_.Reset();
  shuffleEnd_.Reset();
  screenChange_.Reset();
  subscribed_ = false;
}

void CursedWordCrosswordsMechanics::OnLevelComplete() { DetachWheel(); }

bool CursedWordCrosswordsMechanics::SaveCrosswordState(const Corvane::Models::Data::LevelInfo& levelInfo,
                                                       const std::vector<std::string>&) {
  // The word is matched by address, not by text, so levelInfo must be the object whose Words the
  // pointer refers into. Without a curse an empty list is stored, which RestoreMechanic reads as
  // no curse.
  std::vector<int> positions;
  if (cursedWord_)
    for (size_t i = 0; i < levelInfo.Words.size(); ++i)
      if (&levelInfo.Words[i] == cursedWord_) positions.push_back(static_cast<int>(i));
  MechanicsHelper::SaveMechanicsPositions(*this, positions);
  return false;
}

}  // namespace Corvane::Screens::Game::Crossword::Mechanics
