#pragma once
// A level filled the piggy bank: its coins before, the coins added, and whether it was
// full already.
#include "meta/mainmenu/BaseMainMenuGameEvent.h"
#include "meta/mainmenu/GameEvent.h"

namespace Corvane::Views::MainScreen::MainMenu::GameEvents {

class PiggyBankMainMenuGameEvent : public BaseMainMenuGameEvent {
 public:
  PiggyBankMainMenuGameEvent(int oldCoins, int coinsReward, bool isFull)
      : OldCoins(oldCoins), CoinsReward(coinsReward), IsFull(isFull) {}
  Corvane::Views::MainScreen::MainMenu::GameEvents::GameEvent GameEvent() const override {
    return GameEvent::PiggyBank;
  }

  int OldCoins;
  int CoinsReward;
  bool IsFull;
};

}  // namespace Corvane::Views::MainScreen::MainMenu::GameEvents
