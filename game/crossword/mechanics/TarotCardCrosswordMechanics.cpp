/*
 * Places one card on a free letter and plays the strike when that letter opens. CreateMechanic or
 * RestoreMechanic sets tarotCharacter_, the cell events compare their cell with it, and
 * OnCardOpened runs the strike and then forgets the cell. SaveCrosswordState stores that same
 * cell, so a used card leaves an empty position list and does not come back when the level is
 * restored.
 */
#include "game/crossword/mechanics/TarotCardCrosswordMechanics.h"

#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "engine/tween/Tweening.h"
#include "game/crossword/CrosswordController.h"
#include "game/crossword/mechanics/CoinWordsCrosswordsMechanics.h"
#include "game/crossword/mechanics/ConfiguredMechanicsSupport.h"
#include "game/crossword/mechanics/MechanicsHelper.h"
#include "online/profile/ProfileController.h"

namespace Corvane::Screens::Game::Crossword::Mechanics {

namespace {
using Corvane::Audio::AudioActionType;
using Corvane::Views::VFX::VfxType;
}  // namespace

// A remembered cell is not enough: it must still carry the card's mark, which can change while
// tarotCharacter_ stays set.
bool TarotCardCrosswordMechanics::ExistsAtLevel() const {
  return tarotCharacter_ && tarotCharacter_->GetCrosswordMechanics() == CrosswordMechanics::TarotCard;
}

void TarotCardCrosswordMechanics::CreateMechanic() {
  CrosswordController* board = GetCrosswordController();
  if (!board) return;
  CrosswordCharacterController* cell = board->GetRandomAvailableCharacterWithoutMechanics();
  tarotCharacter_ = cell;
  if (!cell) return;
  ConfiguredMechanicsSupport::AddToGameStream(cell->UpdateMechanics(CrosswordMechanics::TarotCard, true));
}

void TarotCardCrosswordMechanics::RestoreMechanic() {
  CrosswordController* board = GetCrosswordController();
  // Cleared before the first early return, so a missing board, an empty position list or an opened
  // cell leaves no card.
  tarotCharacter_.Reset();
  if (!board) return;
  const std::vector<int> positions = MechanicsHelper::LoadMechanicsPositions(*this);
  if (positions.empty()) return;
  CrosswordCharacterController* cell = MechanicsHelper::CellAt(*board, positions.front(), "tarot card cell");
  if (!cell || cell->State() != CharacterState::Default) return;
  tarotCharacter_ = cell;
  ConfiguredMechanicsSupport::AddToGameStream(cell->UpdateMechanics(CrosswordMechanics::TarotCard, false));
}

void TarotCardCrosswordMechanics::OnCharacterHinted(CrosswordCharacterController& character, kiln::Tween animation) {
  if (tarotCharacter_.Get() == &character) OnCardOpened(character, animation);
}

void TarotCardCrosswordMechanics::OnCharacterFound(CrosswordCharacterController& character, kiln::Tween animation) {
  if (tarotCharacter_.Get() == &character) OnCardOpened(character, animation);
}

void TarotCardCrosswordMechanics::OnCardOpened(CrosswordCharacterController& card, kiln::Tween animation) {
  CrosswordController* board = GetCrosswordController();
  if (!board) return;
  Corvane::Modules::Profile::ProfileController::IncrementProfileValue(Corvane::Modules::Profile::ProfileData::TaroCount);
  kiln::Ref<CrosswordCharacterController> cardRef = &card;
  auto clearCard = [cardRef] {
    if (cardRef) cardRef->UpdateMechanics(CrosswordMechanics::None, false);
  };
  auto* target = board->GetMostUnguessedWord();
  if (!target) {
    MechanicsHelper::OnAnimationStart(animation, clearCard);
    tarotCharacter_.Reset();
    return;
  }
  auto* coins = board->TryGetMechanics<CoinWordsCrosswordsMechanics>();
  const int coinValue = GetMechanicsInfo() ? GetMechanicsInfo()->CoinValue : 0;
  const auto cells = board->GetWordCharacterControllers(*target);
  // Filled in ascending order, so closed[0] is the first closed letter. With Length 5 and
  // HintPositions {0, 2} it becomes {1, 3, 4}: position 1 is revealed, and 3 and 4 may get coins.
  std::vector<int> closed;
  for (int p = 0; p < target->Length(); ++p)
    if (!target->HintPositions.contains(p)) closed.push_back(p);

  kiln::Sequence strike = kiln::Tweening::NewSequence();
  kiln::Sequence coinSequence = kiln::Tweening::NewSequence();
  int coinIndex = 0;
  for (size_t k = 0; k < closed.size(); ++k) {
    if (closed[k] >= static_cast<int>(cells.size()) || !cells[closed[k]]) continue;
    CrosswordCharacterController& cell = *cells[closed[k]];
    if (k == 0) {
      board->AddHint(cell, false, false);
      strike.Append(ConfiguredMechanicsSupport::Strike(VfxType::CrosswordMechanicsTarotCardStrike,
                                                       &board->GetTransform(), card.GetTransform().Position(),
                                                       cell.GetTransform().Position(), 0));
      strike.Append(board->OnCellHintedAnimation(cell, true));
      kiln::Tween show = cell.PlayShowHintAnimation(0, true);
      if (show.IsActive()) strike.Join(show);
    } else if (cell.GetCrosswordMechanics() == CrosswordMechanics::None && coins) {
      kiln::Tween appear = coins->UpdateCoinsMechanics(cell, coinValue);
      kiln::Sequence delayed = kiln::Tweening::NewSequence();
      // coinIndex advances with the cells given coins, not with k, so a cell skipped for its mark
      // leaves no gap: the delays run 0, 0.3, 0.6 s.
      delayed.SetDelay(kCoinsStep * static_cast<float>(coinIndex++));
      if (appear.IsActive()) delayed.Append(appear);
      coinSequence.Join(delayed);
    }
  }
  // Must stay before the coins are appended, so that the time is measured from the end of the
  // strike alone. A 1.2 s strike plays the sound at 0.7 s; one shorter than 0.5 s plays it at 0.
  strike.InsertCallback(std::max(strike.Duration() - kAdvanceSoundCallTime, 0.0f),
                        [] { ConfiguredMechanicsSupport::Play(AudioActionType::TarotCardOpenCell); });
  strike.Append(coinSequence);
  // The strike waits for the letter's own animation to start, and the card's mark goes at that
  // same moment. Without an animation the mark goes now and the strike is left unpaused.
  if (animation.IsActive()) {
    strike.Pause();
    animation.OnPlay([clearCard, strike]() mutable {
      clearCard();
      strike.Play();
    });
  } else {
    clearCard();
  }
  const bool byWord = MechanicsHelper::LastWordContainsMechanics(*this, card);
  // Must come before the save: SaveCrosswordState writes the cell tarotCharacter_ holds, and one
  // still set here would be stored again as the card's position.
  tarotCharacter_.Reset();
  board->SaveCrosswordsState();
  Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackConfiguredMechanicsOnFound(GetCrosswordMechanics(),
                                                                                               byWord);
}

// With no card the stored positions become empty while the creation record stays, so setting the
// level up again goes to RestoreMechanic and places no new card.
bool TarotCardCrosswordMechanics::SaveCrosswordState(const Corvane::Models::Data::LevelInfo&,
                                                     const std::vector<std::string>&) {
  MechanicsHelper::SaveMechanicsCells(*this, {tarotCharacter_});
  return false;
}

}  // namespace Corvane::Screens::Game::Crossword::Mechanics
