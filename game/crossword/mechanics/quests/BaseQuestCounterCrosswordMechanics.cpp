/*
 * Adds to the current quest task's progress when letters or words open on the board. The small
 * classes at the end each filter one kind of event and pass it to CountLetter or CountWord, which
 * check that the quest is still running before they raise the progress in QuestLogic.
 */
#include "game/crossword/mechanics/quests/BaseQuestCounterCrosswordMechanics.h"

#include "data/settings/GameSettings.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "foundation/GlideworkExtensions.h"
#include "game/crossword/CrosswordController.h"
#include "meta/quests/QuestGameEventSettings.h"
#include "meta/quests/QuestLogic.h"

namespace Corvane::Screens::Game::Crossword::Mechanics::Quests {

namespace {
using LevelType = Corvane::Models::Data::LevelInfo::LevelType;
Corvane::Modules::Quests::QuestLogic& Logic() {
  return Corvane::Models::Data::Settings::GameSettings::Instance().QuestGameEventSettings.Logic();
}
}  // namespace

bool BaseQuestCounterCrosswordMechanics::IsAvailable() { return Joins(); }

// Can turn false during the level once the quest is completed, because Joins reads the quest's
// state afresh.
bool BaseQuestCounterCrosswordMechanics::ExistsAtLevel() const { return Joins(); }

bool BaseQuestCounterCrosswordMechanics::Joins() const {
  const CrosswordController* board = GetCrosswordController();
  if (!board || !board->GetLevelInfo() || board->GetLevelInfo()->Type == LevelType::DailyLevel) return false;
  const auto& settings = Corvane::Models::Data::Settings::GameSettings::Instance().QuestGameEventSettings;
  auto& logic = settings.Logic();
  // With the feature switched off, a quest that is already active still counts when
  // CanPlayLastActivatedQuest allows it.
  const bool playable = settings.Enabled || (logic.CurrentQuestIsActive() && settings.CanPlayLastActivatedQuest);
  const auto* task = logic.CurrentQuestTask();
  return playable && task && !logic.CurrentQuestCompleted() &&
         task->GetQuestType() == QuestTypeCounter();
}

bool BaseQuestCounterCrosswordMechanics::QuestIsInactive() {
  return !Logic().CurrentQuestTask() || Logic().CurrentQuestCompleted();
}

void BaseQuestCounterCrosswordMechanics::ShowLetterCounterVfx(CrosswordCharacterController& cell) {
  // Checked again because this can run after an animation, when the task that was counted may be
  // gone.
  const auto* task = Logic().CurrentQuestTask();
  if (!task) return;
  // The counter pop-up comes with the quest feature's effects.
  kiln::Log::Info("[QuestCounter] " + kiln::EnumName(QuestTypeCounter()) + " +1 on \"" + cell.Character() + "\"");
}

bool BaseQuestCounterCrosswordMechanics::CountLetter(CrosswordCharacterController& cell, kiln::Tween animation,
                                                     bool startOrEndOnly) {
  if (QuestIsInactive()) return false;
  // QuestIsInactive has ruled out a missing task, so the pointer is used below without a check.
  const auto* task = Logic().CurrentQuestTask();
  // An empty task letter (or cell) matches nothing.
  if (task->LetterToFound.empty() || cell.Character().empty() || cell.Character() != task->LetterToFound) return false;
  // One word is enough: the E of TEN is in the middle, but it counts if a crossing word EAR begins
  // there. A cell that ends two words still adds 1.
  if (startOrEndOnly) {
    const CrosswordController* board = GetCrosswordController();
    bool atEnd = false;
    if (board)
      for (const auto* word : board->GetWordsInfoByCharacterController(cell, false)) {
        const auto cells = board->GetWordCharacterControllers(*word);
        if (!cells.empty() && (cells.front().Get() == &cell || cells.back().Get() == &cell)) atEnd = true;
      }
    if (!atEnd) return false;
  }
  // Raised at once, so the count does not depend on the animation finishing.
  Logic().TaskProgress(Logic().TaskProgress() + 1);
  kiln::Ref<CrosswordCharacterController> ref = &cell;
  // The animation can outlast this mechanic or the cell, so self is used only while the lifetime
  // token is alive and the cell reference is set.
  auto show = [self = this, alive = Lifetime(), ref] {
    if (!alive.expired() && ref) self->ShowLetterCounterVfx(*ref);
  };
  if (animation.IsActive())
    Corvane::Utils::GlideworkExtensions::OnCompletion(animation, show);
  else
    show();
  return true;
}

void BaseQuestCounterCrosswordMechanics::CountWord() {
  if (QuestIsInactive()) return;
  Logic().TaskProgress(Logic().TaskProgress() + 1);
  kiln::Log::Info("[QuestCounter] " + kiln::EnumName(QuestTypeCounter()) + " +1");
}

void OpenXLettersCounterCrosswordMechanics::OnCharacterHinted(CrosswordCharacterController& cell, kiln::Tween a) {
  CountLetter(cell, a, false);
}
// The Default check keeps a letter opened earlier, such as by a hint, from counting again when its
// word is found. It needs the event to arrive before the cell's state changes.
void OpenXLettersCounterCrosswordMechanics::OnCharacterFound(CrosswordCharacterController& cell, kiln::Tween a) {
  if (cell.State() == CharacterState::Default) CountLetter(cell, a, false);
}
void OpenStartOrEndXLettersCounterCrosswordMechanics::OnCharacterHinted(CrosswordCharacterController& cell,
                                                                        kiln::Tween a) {
  CountLetter(cell, a, true);
}
void OpenStartOrEndXLettersCounterCrosswordMechanics::OnCharacterFound(CrosswordCharacterController& cell,
                                                                       kiln::Tween a) {
  if (cell.State() == CharacterState::Default) CountLetter(cell, a, true);
}
void OpenXWordsCounterCrosswordMechanics::OnWordFound(const Corvane::Models::Data::WordInfo&, bool) { CountWord(); }
// The task is read before CountWord makes its own check, so a missing one is ruled out here. With
// WordLengthToFound 5, a six-letter word adds nothing.
void OpenXWordsWithXLettersCounterCrosswordMechanics::OnWordFound(const Corvane::Models::Data::WordInfo& word, bool) {
  const auto* task = Logic().CurrentQuestTask();
  if (task && word.Length() == task->WordLengthToFound) CountWord();
}
void OpenXExtraWordsCounterCrosswordMechanics::OnExtraWordFound(const std::string&) { CountWord(); }

}  // namespace Corvane::Screens::Game::Crossword::Mechanics::Quests
