#pragma once
// A quest advanced: the progress the main menu showed last and the progress now.
#include "meta/mainmenu/BaseMainMenuGameEvent.h"
#include "meta/mainmenu/GameEvent.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

class QuestProgressGameEvent : public BaseMainMenuGameEvent {
 public:
  QuestProgressGameEvent(int oldQuestCompletionValue, int questCompletionValue)
      : OldQuestCompletionValue(oldQuestCompletionValue), QuestCompletionValue(questCompletionValue) {}
  Corvane::Views::MainScreen::MainMenu::GameEvents::GameEvent GameEvent() const override {
    return GameEvent::QuestProgress;
  }

  int OldQuestCompletionValue;
  int QuestCompletionValue;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents
