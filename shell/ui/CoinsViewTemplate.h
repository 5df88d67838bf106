#pragma once
// The coin counter as the screens' headers carry it: a dark pill that is the shop
// button, a coin with its shine element and the player's coins, and the landing point
// of coin flights.
#include "engine/Math.h"
#include "engine/Transform.h"
#include "shell/ui/CoinsView.h"

namespace Corvane::Views::UI {

class CoinsViewTemplate {
 public:
  static constexpr float Width = 300;
  static constexpr float Height = 110;

  // Built under `parent`, pinned to its anchor point at `position`; the flights of
  // coins land on it with `priority` (the lowest number among the shown counters wins).
  static CoinsView* Build(kiln::Transform& parent, kiln::Vector2 anchor, kiln::Vector2 position, int priority);
};

}  // namespace Corvane::Views::UI
