#pragma once
// One use of a hint on the game screen. ShowHint runs it and reports, once, whether
// it opened letters and how many hints it used.
#include <functional>

#include "data/PlayerItem.h"

namespace Corvane::Screens::Game::Hints {

class BaseHintController {
 public:
  // success, number of hints used.
  using HintCallback = std::function<void(bool, int)>;

  explicit BaseHintController(Corvane::Models::PlayerItem playerItem) : PlayerItem(playerItem) {}
  virtual ~BaseHintController() = default;

  virtual void ShowHint(HintCallback onComplete) = 0;

  Corvane::Models::PlayerItem PlayerItem;
};

}  // namespace Corvane::Screens::Game::Hints
