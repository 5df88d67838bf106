/*
 * Answers the tutorial base class's questions from one board cell, the one the tarot card mechanic
 * reports. That cell is what gets lifted, where the hand points and where the message's word comes
 * from. Each query looks the cell up afresh, so nothing is cached between calls, and each falls
 * back on its own when there is no board, mechanic or cell.
 */
#include "game/tutorials/crossword/TarotCardTutorialLogic.h"

#include "game/crossword/CrosswordController.h"
#include "game/crossword/mechanics/TarotCardCrosswordMechanics.h"
#include "game/tutorials/crossword/CrosswordTutorialHelper.h"

namespace Corvane::Tutorials {

BaseCrosswordTutorialSetting::Cell* TarotCardTutorialLogic::TarotCell() const {
  auto* board = Board();
  auto* tarot = board ? board->TryGetMechanics<Corvane::Screens::Game::Crossword::Mechanics::TarotCardCrosswordMechanics>()
                      : nullptr;
  return tarot ? tarot->TarotCharacter() : nullptr;
}

std::optional<BaseCrosswordTutorialSetting::Cells> TarotCardTutorialLogic::GetCharactersForTutorial() {
  Cell* cell = TarotCell();
  if (!cell) return std::nullopt;
  return Cells{cell};
}

TutorialSetting::PointInfo TarotCardTutorialLogic::GetPointInfo() {
  Cell* cell = TarotCell();
  return cell ? CrosswordTutorialHelper::PointAtCell(*cell) : TutorialSetting::GetPointInfo();
}

// An empty list makes MessageCombineView fetch the plain text instead of the formatted one.
std::vector<::Extensions::Localization::FormatArg> TarotCardTutorialLogic::AdditionalWordsForMessage() {
  Cell* cell = TarotCell();
  auto* word = cell && Board() ? Board()->GetWordInfoByCharacterController(*cell) : nullptr;
  if (!word) return {};
  return {CrosswordTutorialHelper::Upper(word->Word())};
}

}  // namespace Corvane::Tutorials
