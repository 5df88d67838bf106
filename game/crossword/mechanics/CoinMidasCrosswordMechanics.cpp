/*
 * Moves a single coin along the letters of one word and bursts it into coins when its letter
 * opens. Two fields carry the state between calls: the list of cells still in play, and the coin's
 * index in that list, where -1 means there is no coin. CreateMechanic or RestoreMechanic fills
 * both, OnWordFound trims the list and moves the coin on, and opening the coin's letter leads to
 * OnCoinMidasFound. The burst only places coins; their amounts and payment belong to
 * CoinWordsCrosswordsMechanics.
 */
#include "game/crossword/mechanics/CoinMidasCrosswordMechanics.h"

#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/EnumNames.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/tween/Tweening.h"
#include "game/crossword/CrosswordController.h"
#include "game/crossword/mechanics/CoinWordsCrosswordsMechanics.h"
#include "game/crossword/mechanics/ConfiguredMechanicsSupport.h"
#include "game/crossword/mechanics/MechanicsHelper.h"
#include "game/vfx/BoardUnits.h"
#include "online/profile/ProfileController.h"

namespace Corvane::Screens::Game::Crossword::Mechanics {

namespace {
using Corvane::Audio::AudioActionType;
using Corvane::Tutorials::TutorialType;
using Corvane::Views::VFX::VfxType;
using CellRef = kiln::Ref<CrosswordCharacterController>;
}  // namespace

std::vector<TutorialType> CoinMidasCrosswordMechanics::AllMechanicsTutorials() const {
  return {TutorialType::CoinMidasCrosswordMechanicFirstStep, TutorialType::CoinMidasCrosswordMechanicSecondStep,
          TutorialType::CoinMidasCrosswordMechanicThirdStep};
}

// The current step is stored under the mechanic's own key as the name of a TutorialType member. A
// missing key or a name that does not parse gives the first step.
TutorialType CoinMidasCrosswordMechanics::GetTutorialType() const {
  const std::string key =
      Corvane::Models::Data::PlayerPrefsKeys::MechanicsCurrentTutorialStep(CrosswordMechanics::CoinMidas);
  if (kiln::PlayerPrefs::HasKey(key))
    if (auto step = kiln::EnumParseMember<TutorialType>(kiln::PlayerPrefs::GetString(key, ""))) return *step;
  return TutorialType::CoinMidasCrosswordMechanicFirstStep;
}

// In a level of 6 words a 5-letter word qualifies and a 6-letter one does not. The pointers refer
// into the level's own Words, so they hold only while that vector stays unchanged.
std::vector<const Corvane::Models::Data::WordInfo*> CoinMidasCrosswordMechanics::EligibleWords() const {
  std::vector<const Corvane::Models::Data::WordInfo*> words;
  const CrosswordController* board = GetCrosswordController();
  if (!board || !board->GetLevelInfo()) return words;
  const auto& all = board->GetLevelInfo()->Words;
  for (const auto& word : all)
    if (!word.IsGuessed && word.Length() < static_cast<int>(all.size())) words.push_back(&word);
  return words;
}

// The base conditions are not enough by themselves: without an eligible word CreateMechanic has
// nothing to put the coin on.
bool CoinMidasCrosswordMechanics::IsAvailable() {
  return BaseConfiguredCrosswordMechanics::IsAvailable() && !EligibleWords().empty();
}

bool CoinMidasCrosswordMechanics::ExistsAtLevel() const {
  return !activeWordCharacters_.empty() && activeCharacterIndex_ >= 0;
}

// Null both when there is no coin (index -1) and when the index lies past the end, so callers test
// the pointer rather than the index.
CrosswordCharacterController* CoinMidasCrosswordMechanics::CoinMidas() const {
  if (activeCharacterIndex_ < 0 || activeCharacterIndex_ >= static_cast<int>(activeWordCharacters_.size()))
    return nullptr;
  return activeWordCharacters_[activeCharacterIndex_].Get();
}

// The scan starts right after `previous`: -1 searches the whole list, 2 starts at index 3. It does
// not wrap around, so the coin never returns to a letter it has passed.
int CoinMidasCrosswordMechanics::NextActiveCharacterIndex(const std::vector<CellRef>& list, int previous) {
  for (int i = previous + 1; i < static_cast<int>(list.size()); ++i) {
    const auto* cell = list[i].Get();
    if (cell && !cell->IsEmpty() && cell->State() == CharacterState::Default &&
        cell->GetCrosswordMechanics() == CrosswordMechanics::None)
      return i;
  }
  return -1;
}

// The old state is reset before the early return, so a board without an eligible word ends up with
// no coin rather than a leftover one.
void CoinMidasCrosswordMechanics::CreateMechanic() {
  CrosswordController* board = GetCrosswordController();
  activeWordCharacters_.clear();
  activeCharacterIndex_ = -1;
  const auto eligible = EligibleWords();
  if (!board || eligible.empty()) return;
  const auto* word = eligible[kiln::Random::Range(0, static_cast<int>(eligible.size()))];
  activeWordCharacters_ = board->GetWordCharacterControllers(*word);
  // Marks are cleared first because NextActiveCharacterIndex accepts only unmarked cells; a letter
  // with a coin-word mark would otherwise be passed over as the coin's starting place.
  for (const auto& cell : activeWordCharacters_)
    if (cell) cell->UpdateMechanics(CrosswordMechanics::None, false);
  activeCharacterIndex_ = NextActiveCharacterIndex(activeWordCharacters_, -1);
  if (auto* coin = CoinMidas())
    ConfiguredMechanicsSupport::AddToGameStream(coin->UpdateMechanics(CrosswordMechanics::CoinMidas, true));
}

// The coin's own place is not stored separately: it is worked out again as the first restored cell
// that is closed and unmarked. Positions for which CellAt gives no cell are dropped, so list
// indexes need not match the stored ones. The mark is set without animation.
void CoinMidasCrosswordMechanics::RestoreMechanic() {
  CrosswordController* board = GetCrosswordController();
  activeWordCharacters_.clear();
  activeCharacterIndex_ = -1;
  if (!board) return;
  for (int index : MechanicsHelper::LoadMechanicsPositions(*this))
    if (auto* cell = MechanicsHelper::CellAt(*board, index, "Midas coin cell")) activeWordCharacters_.emplace_back(cell);
  activeCharacterIndex_ = NextActiveCharacterIndex(activeWordCharacters_, -1);
  if (auto* coin = CoinMidas())
    ConfiguredMechanicsSupport::AddToGameStream(coin->UpdateMechanics(CrosswordMechanics::CoinMidas, false));
}

// The index is looked up again by cell after the erase, because removing an earlier entry shifts
// the coin: with the coin at 2, dropping entry 0 puts it at 1. Removing the coin's own cell leaves
// the index at -1.
void CoinMidasCrosswordMechanics::RemoveFromList(const CrosswordCharacterController* cell) {
  const CrosswordCharacterController* coin = CoinMidas();
  std::erase_if(activeWordCharacters_, [cell](const CellRef& c) { return c.Get() == cell; });
  activeCharacterIndex_ = -1;
  for (size_t i = 0; i < activeWordCharacters_.size(); ++i)
    if (activeWordCharacters_[i].Get() == coin) activeCharacterIndex_ = static_cast<int>(i);
}

void CoinMidasCrosswordMechanics::OnWordFound(const Corvane::Models::Data::WordInfo& wordInfo, bool fromHint) {
  CrosswordController* board = GetCrosswordController();
  if (!board) return;
  const auto wordCells = board->GetWordCharacterControllers(wordInfo);
  // Recorded before the early return below, so SpawnCoins can leave this word's letters out even
  // if it was opened by a hint.
  lastFoundedWordCharacters_ = wordCells;
  if (fromHint || activeCharacterIndex_ < 0 || activeWordCharacters_.empty()) return;
  CrosswordCharacterController* coin = CoinMidas();
  auto inWord = [&wordCells](const CrosswordCharacterController* c) {
    return std::any_of(wordCells.begin(), wordCells.end(), [c](const CellRef& w) { return w.Get() == c; });
  };
  bool removed = false;
  // Iterates over a copy because RemoveFromList erases from the member list during the loop. The
  // coin's own cell is kept, since the hop below starts from it.
  for (const CellRef& cell : std::vector<CellRef>(activeWordCharacters_))
    if (cell.Get() != coin && inWord(cell.Get())) {
      RemoveFromList(cell.Get());
      removed = true;
    }
  if (removed) board->SaveCrosswordsState();
  // A word that holds the coin does not make it hop; OnCharacterFound handles the opening of that
  // letter.
  if (inWord(coin)) return;

  // The cell and its position are taken before the index changes, because CoinMidas() answers for
  // the new cell from then on.
  kiln::Ref<CrosswordCharacterController> old = coin;
  const kiln::Vector3 oldPosition = coin ? coin->GetTransform().Position() : kiln::Vector3{};
  activeCharacterIndex_ = NextActiveCharacterIndex(activeWordCharacters_, activeCharacterIndex_);
  if (CrosswordCharacterController* next = CoinMidas()) {
    kiln::Tween mark = next->UpdateMechanics(CrosswordMechanics::CoinMidas, true);
    // Dropping the front entry moves every later one down a place, so the index follows: a hop
    // from 0 to 2 ends at index 1, still on the same cell.
    activeWordCharacters_.erase(activeWordCharacters_.begin());
    --activeCharacterIndex_;
    kiln::Tween strike = ConfiguredMechanicsSupport::Strike(VfxType::CrosswordMechanicsCoinMidasStrike,
                                                            &board->GetTransform(), oldPosition,
                                                            next->GetTransform().Position(), 0);
    // The strike may end after this object is gone, so the callback checks the lifetime token
    // before touching it.
    kiln::OnCompletion(strike, [self = this, alive = Lifetime()] {
      if (!alive.expired()) self->MidasMovingAnimationComplete.Raise();
    });
    kiln::Sequence hop = kiln::Tweening::NewSequence();
    hop.Append(strike);
    // The new cell's mark appears only once the strike has run, because it is appended after it.
    if (mark.IsActive()) hop.Append(mark);
  } else {
    // No letter is left to visit. The index is already -1 here, so ExistsAtLevel is false and the
    // coin's saved list will be empty.
    ConfiguredMechanicsSupport::Play(AudioActionType::CoinMidasFly);
  }
  if (old) old->UpdateMechanics(CrosswordMechanics::None, true);
  board->SaveCrosswordsState();
}

// A hint on the coin's letter bursts it. A hint on another listed letter only takes that letter
// off the coin's path, and the state is saved just when the list really changed.
void CoinMidasCrosswordMechanics::OnCharacterHinted(CrosswordCharacterController& character, kiln::Tween animation) {
  if (activeCharacterIndex_ < 0 || activeWordCharacters_.empty()) return;
  if (CoinMidas() == &character) {
    OnCoinMidasFound(animation);
    return;
  }
  const bool listed = std::any_of(activeWordCharacters_.begin(), activeWordCharacters_.end(),
                                  [&character](const CellRef& c) { return c.Get() == &character; });
  if (!listed) return;
  RemoveFromList(&character);
  if (CrosswordController* board = GetCrosswordController()) board->SaveCrosswordsState();
}

void CoinMidasCrosswordMechanics::OnCharacterFound(CrosswordCharacterController& character, kiln::Tween animation) {
  if (activeCharacterIndex_ >= 0 && !activeWordCharacters_.empty() && CoinMidas() == &character)
    OnCoinMidasFound(animation);
}

// Needs the coin to be still in place, since its position is the centre of the burst; without a
// coin or a board the sequence comes back empty.
kiln::Sequence CoinMidasCrosswordMechanics::SpawnCoins() {
  kiln::Sequence burst = kiln::Tweening::NewSequence();
  CrosswordController* board = GetCrosswordController();
  CrosswordCharacterController* coin = CoinMidas();
  if (!board || !coin) return burst;
  const kiln::Vector3 origin = coin->GetTransform().Position();
  auto* coins = board->TryGetMechanics<CoinWordsCrosswordsMechanics>();
  const int coinValue = GetMechanicsInfo() ? GetMechanicsInfo()->CoinValue : 0;
  kiln::Ref<kiln::Transform> boardTransform = &board->GetTransform();
  burst.AppendCallback([origin, boardTransform] {
    ConfiguredMechanicsSupport::Play(AudioActionType::CoinMidasOpen);
    ConfiguredMechanicsSupport::PlaceEffect(VfxType::CrosswordMechanicsCoinMidasWave, boardTransform.Get(), origin);
  });
  for (const CellRef& cell : board->CharacterCellsList()) {
    // Only closed letters with no mark at all receive coins, so existing coins are not overwritten
    // and the coin's own cell, while still marked, is left out.
    if (!cell || cell->IsEmpty() || cell->State() != CharacterState::Default ||
        cell->GetCrosswordMechanics() != CrosswordMechanics::None)
      continue;
    if (std::any_of(lastFoundedWordCharacters_.begin(), lastFoundedWordCharacters_.end(),
                    [&cell](const CellRef& w) { return w == cell; }))
      continue;
    if (!coins) continue;
    // The amount is entered with the cashier at once, while the sequence is being built; only the
    // visible appearance waits for the burst to play.
    kiln::Tween appear = coins->UpdateCoinsMechanics(*cell, coinValue);
    kiln::Sequence delayed = kiln::Tweening::NewSequence();
    // The delay grows with distance from the coin, so the coins spread outwards: a cell 2.5 units
    // away waits 1 s.
    delayed.SetDelay(kBurstDelayPerUnit * Corvane::Views::VFX::BoardUnits::Distance(
                                             cell->GetTransform().Position(), origin, &board->GetTransform()));
    if (appear.IsActive()) delayed.Append(appear);
    burst.Join(delayed);
  }
  return burst;
}

void CoinMidasCrosswordMechanics::OnCoinMidasFound(kiln::Tween animation) {
  CrosswordController* board = GetCrosswordController();
  CrosswordCharacterController* coin = CoinMidas();
  if (!board || !coin) return;
  // Must come before the index is reset below, because SpawnCoins finds the coin through it. The
  // burst is held paused until the letter's opening animation starts.
  kiln::Sequence burst = SpawnCoins();
  burst.Pause();
  kiln::Ref<CrosswordCharacterController> coinRef = coin;
  MechanicsHelper::OnAnimationStart(animation, [coinRef, burst]() mutable {
    if (coinRef) coinRef->UpdateMechanics(CrosswordMechanics::None, false);
    burst.Play();
  });
  // Also read while the coin is still known; the result tells analytics whether a word or a hint
  // opened the letter.
  const bool byWord = MechanicsHelper::LastWordContainsMechanics(*this, *coin);
  // Resetting the index before the save makes ExistsAtLevel false, so an empty list is stored and
  // a reopened level does not bring the burst coin back.
  activeCharacterIndex_ = -1;
  board->SaveCrosswordsState();
  Corvane::Modules::Profile::ProfileController::IncrementProfileValue(
      Corvane::Modules::Profile::ProfileData::MidasCount);
  Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackConfiguredMechanicsOnFound(GetCrosswordMechanics(),
                                                                                               byWord);
}

// Without a coin an empty list is written instead of skipping the write, which replaces positions
// stored earlier.
bool CoinMidasCrosswordMechanics::SaveCrosswordState(const Corvane::Models::Data::LevelInfo&,
                                                     const std::vector<std::string>&) {
  MechanicsHelper::SaveMechanicsCells(*this, ExistsAtLevel() ? activeWordCharacters_ : std::vector<CellRef>{});
  return false;
}

}  // namespace Corvane::Screens::Game::Crossword::Mechanics
