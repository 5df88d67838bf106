#pragma once
// The quest feature's logic as the game flow calls it.
//
// Least form until the quests arrive: no quest is ever completed, and building the
// quest-progress main-menu event only logs the request.
#include <string>

#include "engine/Log.h"

namespace Corvane::Modules::Quests {

class QuestLogic {
 public:
  static bool CurrentQuestCompleted() { return false; }
  static void GenerateQuestsProgressGameEvent(bool callFromQuestLogic) {
    kiln::Log::Info(std::string("[QuestLogic] GenerateQuestsProgressGameEvent ") +
                    (callFromQuestLogic ? "true" : "false"));
  }
};

}  // namespace Corvane::Modules::Quests
