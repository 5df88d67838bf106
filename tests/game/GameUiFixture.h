#pragma once
// A headless game-screen scene for the wheel and word-check tests: the language
// "en" with its localization, a 1080 x 1920 screen with a canvas and an event system, the letter pool with the wheel letter,
// board cell and current-word tile templates, an audio controller whose action controllers
// record what they are asked to play, the letter wheel at the screen's centre and
// the current-word row above it. Pointer helpers feed one simulated sample per
// frame, so a press and its release always fall in different frames.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "game/CurrentWordController.h"
#include "game/alphabet/GameAlphabetController.h"
#include "shell/audio/AudioActionType.h"
#include "support/EngineFixture.h"

namespace kiln {
class Canvas;
}

namespace game_testing {

class GameUiTest : public testing_support::EngineTest {
 protected:
  using GameAlphabetController = Corvane::Screens::Game::Alphabet::GameAlphabetController;
  using CurrentWordController = Corvane::Screens::Game::CurrentWordController;

  GameUiTest();
  ~GameUiTest() override;

  void Down(kiln::Vector2 p);
  void Move(kiln::Vector2 p);
  void Up(kiln::Vector2 p);
  // The centre of wheel letter i, in screen coordinates.
  kiln::Vector2 LetterPoint(int index) const;
  // Press on the first place, move over the others, release on the last (one
  // frame each).
  void SwipePlaces(const std::vector<int>& places);
  // The same over the places the wheel gives for the word (a test failure when it
  // cannot spell it).
  void SwipeWord(const std::string& word);

  kiln::Canvas* canvas = nullptr;
  GameAlphabetController* wheel = nullptr;
  CurrentWordController* currentWord = nullptr;
  // "<AudioActionType member>:<index>" per request of the types in RecordedSounds.
  testing_support::Recorder sounds;

  static const std::vector<Corvane::Audio::AudioActionType>& RecordedSounds();
};

}  // namespace game_testing
