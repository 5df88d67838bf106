#pragma once
// The quest feature's logic as the game flow calls it.
//
// Least form until the quests arrive: no quest task is ever current (so none is
// active or completed), progress added to a task is only logged, and building the
// quest-progress main-menu event only logs the request.
#include <string>

#include "engine/Log.h"
#include "meta/quests/QuestType.h"

namespace Corvane::Modules::Quests {

// One quest task as the board's counters read it.
struct QuestTaskInfo {
  Corvane::Models::Data::Settings::Events::Quests::QuestType QuestType =
      Corvane::Models::Data::Settings::Events::Quests::QuestType::None;
  // The letter to open (lower case, as on the board) and the word length to find.
  std::string LetterToFound;
  int WordLengthToFound = 0;
  int TaskProgress = 0;
  int TargetCount = 0;
  Corvane::Models::Data::Settings::Events::Quests::QuestType GetQuestType() const { return QuestType; }
};

class QuestLogic {
 public:
  // The current task; null when no quest runs.
  static const QuestTaskInfo* CurrentQuestTask() { return nullptr; }
  static bool CurrentQuestIsActive() { return CurrentQuestTask() != nullptr; }
  static bool CurrentQuestCompleted() {
    const QuestTaskInfo* task = CurrentQuestTask();
    return task && task->TaskProgress >= task->TargetCount;
  }
  // Adds to the current task's progress.
  static void AddTaskProgress(int amount) {
    kiln::Log::Info("[QuestLogic] TaskProgress +" + std::to_string(amount));
  }
  static void GenerateQuestsProgressGameEvent(bool callFromQuestLogic) {
    kiln::Log::Info(std::string("[QuestLogic] GenerateQuestsProgressGameEvent ") +
                    (callFromQuestLogic ? "true" : "false"));
  }
};

}  // namespace Corvane::Modules::Quests
