#pragma once
// A shine that sweeps over a UI graphic again and again, drawn by the window front end.
// The player times the sweeps: each takes `duration` seconds, with `loopDelay`
// seconds between two. Switching the component off hides the shine.
#include "engine/Component.h"

namespace kiln {

class ShineEffect : public Component {
 public:
  struct Player {
    float loopDelay = 2;  // seconds between two sweeps
    float duration = 1;   // seconds one sweep takes
  };

  Player player;
  float brightness = 1;  // 0..1
  float width = 0.25f;   // share of the graphic the band covers, 0..1
};

}  // namespace kiln
