#pragma once
// A quest counter: while the current quest task is of its kind, adds 1 to the task's
// progress for every event of that kind on the board and shows a small counter where
// it happened. Counters mark no cells and save nothing; the progress lives in the
// quest logic. Exactly one joins a level, the one of the current task's kind.
#include "game/crossword/mechanics/base/BaseCrosswordMechanics.h"
#include "meta/quests/QuestType.h"

namespace Corvane::Screens::Game::Crossword::Mechanics::Quests {

class BaseQuestCounterCrosswordMechanics : public Base::BaseCrosswordMechanics {
 public:
  using QuestType = Corvane::Models::Data::Settings::Events::Quests::QuestType;
  using BaseCrosswordMechanics::BaseCrosswordMechanics;

  virtual QuestType QuestTypeCounter() const = 0;

  CrosswordMechanics GetCrosswordMechanics() const override { return CrosswordMechanics::Quest; }
  bool IsAvailable() override;
  bool ExistsAtLevel() const override;
  void OnCharacterHinted(CrosswordCharacterController&, kiln::Tween) override {}
  void OnCharacterFound(CrosswordCharacterController&, kiln::Tween) override {}
  void OnWordFound(const Corvane::Models::Data::WordInfo&, bool) override {}
  void OnMechanicsUpdated(CrosswordCharacterController&) override {}
  void OnLevelComplete() override {}

  // No task, or its quest is completed.
  static bool QuestIsInactive();
  // The counter pop-up on the cell's top edge, after its animation.
  void ShowLetterCounterVfx(CrosswordCharacterController& cell);

 protected:
  // Not on a daily level; the quest feature lets the player play and its current,
  // unfinished task is of this counter's kind.
  bool Joins() const;
  // Counts a letter opened on the cell when it matches the task (and, when
  // `startOrEndOnly`, begins or ends some word through it).
  bool CountLetter(CrosswordCharacterController& cell, kiln::Tween animation, bool startOrEndOnly);
  void CountWord();
};

class OpenXLettersCounterCrosswordMechanics : public BaseQuestCounterCrosswordMechanics {
 public:
  using BaseQuestCounterCrosswordMechanics::BaseQuestCounterCrosswordMechanics;
  QuestType QuestTypeCounter() const override { return QuestType::OpenXLetters; }
  void OnCharacterHinted(CrosswordCharacterController& cell, kiln::Tween animation) override;
  void OnCharacterFound(CrosswordCharacterController& cell, kiln::Tween animation) override;
};

class OpenXWordsCounterCrosswordMechanics : public BaseQuestCounterCrosswordMechanics {
 public:
  using BaseQuestCounterCrosswordMechanics::BaseQuestCounterCrosswordMechanics;
  QuestType QuestTypeCounter() const override { return QuestType::OpenXWords; }
  void OnWordFound(const Corvane::Models::Data::WordInfo& word, bool fromHint) override;
};

class OpenXWordsWithXLettersCounterCrosswordMechanics : public BaseQuestCounterCrosswordMechanics {
 public:
  using BaseQuestCounterCrosswordMechanics::BaseQuestCounterCrosswordMechanics;
  QuestType QuestTypeCounter() const override { return QuestType::OpenXWordsWithXLetters; }
  void OnWordFound(const Corvane::Models::Data::WordInfo& word, bool fromHint) override;
};

class OpenXExtraWordsCounterCrosswordMechanics : public BaseQuestCounterCrosswordMechanics {
 public:
  using BaseQuestCounterCrosswordMechanics::BaseQuestCounterCrosswordMechanics;
  QuestType QuestTypeCounter() const override { return QuestType::OpenXExtraWords; }
  void OnExtraWordFound(const std::string& word) override;
};

class OpenStartOrEndXLettersCounterCrosswordMechanics : public BaseQuestCounterCrosswordMechanics {
 public:
  using BaseQuestCounterCrosswordMechanics::BaseQuestCounterCrosswordMechanics;
  QuestType QuestTypeCounter() const override { return QuestType::OpenStartOrEndXLetters; }
  void OnCharacterHinted(CrosswordCharacterController& cell, kiln::Tween animation) override;
  void OnCharacterFound(CrosswordCharacterController& cell, kiln::Tween animation) override;
};

}  // namespace Corvane::Screens::Game::Crossword::Mechanics::Quests
