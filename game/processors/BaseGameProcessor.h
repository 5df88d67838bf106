#pragma once
// A per-level aid of the game screen, told about everything that happens on the
// screen, in a fixed order of notifications.
#include <string>

#include "engine/Object.h"
#include "data/PlayerItem.h"
#include "game/SelectWordResult.h"

namespace Corvane::Screens::Game {

class GameScreenController;

class BaseGameProcessor {
 public:
  // The screen is held by handle: a processor never keeps it alive.
  explicit BaseGameProcessor(kiln::Ref<GameScreenController> gameController)
      : GameController(std::move(gameController)) {}
  virtual ~BaseGameProcessor() = default;

  kiln::Ref<GameScreenController> GameController;

  virtual void Update() = 0;
  virtual void OnStartGameScreenShow() {}
  virtual void OnGameScreenShown() = 0;
  virtual void OnGameScreenClosed() {}
  virtual void OnHintClick(Corvane::Models::PlayerItem playerItem) = 0;
  virtual void OnZavaruZuvudClick() = 0;
  virtual void OnShuffleAlphabet() = 0;
  // After every swipe's classification, with the word as swiped.
  virtual void OnWordSelected(const std::string& selectedWord, SelectWordResult result) = 0;
  virtual void OnWordAcceptedFromHint() {}
  virtual void OnLevelComplete() {}
};

}  // namespace Corvane::Screens::Game
