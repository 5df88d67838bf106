/*
 * Plays a three-word board through the processor that draws attention to the last unguessed word.
 * The fixture puts the board on a screen controller, and Run moves the engine clock and the
 * processor forward together, a frame at a time. The pulse itself is not looked at:
 * CurrentCheckDelay tells which wait is running, about three seconds or about a minute.
 */
#include <gtest/gtest.h>

#include "game/BoardFixture.h"
#include "game/GameScreenController.h"
#include "game/processors/AttentionLastWordGameProcessor.h"

namespace {

using namespace board_tests;
using Corvane::Screens::Game::AttentionLastWordGameProcessor;
using Corvane::Screens::Game::GameScreenController;
using Corvane::Screens::Game::SelectWordResult;

class AttentionLastWord : public BoardTest {
 protected:
  AttentionLastWord() {
    EXPECT_TRUE(Show(Level(0, 3, 3, kCatCowTea)));
    screen = kiln::GameObject::Create("Screen")->AddComponent<GameScreenController>();
    screen->crosswordController = board;
  }
  // Runs the processor's frames for `seconds`.
  void Run(AttentionLastWordGameProcessor& processor, float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) {
      Tick(1.0f / 60);
      processor.Update();
    }
  }
  GameScreenController* screen = nullptr;
};

TEST_F(AttentionLastWord, OnlyTheLastWordIsPulsedThreeSecondsAfterTheWordBeforeAndThenEveryMinute) {
  AttentionLastWordGameProcessor processor(screen);
  Word(0).IsGuessed = true;
  Run(processor, 3.1f);
  EXPECT_GT(processor.CurrentCheckDelay(), 2.5f);  // two words left: tried, not shown, 3 s again
  EXPECT_LT(processor.CurrentCheckDelay(), 3.01f);
  Word(1).IsGuessed = true;
  // Restarts the wait. About 2.9 s were left after the first run, so without a restart the next
  // 2.9 s would use them up.
  processor.OnWordSelected("cow", SelectWordResult::Correct);
  Run(processor, 2.9f);
  EXPECT_GT(processor.CurrentCheckDelay(), 0);
  Run(processor, 0.2f);
  EXPECT_GT(processor.CurrentCheckDelay(), 59);  // shown: the next in a minute
  Word(2).IsGuessed = true;
  // Long enough to outlast the minute, so a check runs with no unguessed word.
  Run(processor, 60.1f);
  EXPECT_LT(processor.CurrentCheckDelay(), 3.01f);  // nothing left: no attention
}

}  // namespace
