/*
 * Adds no data to its base event: it only answers the kind QuestCompleted, so whoever handles it
 * must read the quest itself elsewhere.
 */
#pragma once
// The current quest was completed.
#include "meta/mainmenu/BaseMainMenuGameEvent.h"
#include "meta/mainmenu/GameEvent.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

class QuestCompletedGameEvent : public BaseMainMenuGameEvent {
 public:
  Corvane::Views::MainScreen::MainMenu::GameEvents::GameEvent GameEvent() const override {
    return GameEvent::QuestCompleted;
  }
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents
