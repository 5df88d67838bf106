#pragma once
// One mechanic's mark on a board cell. The base animations are empty sequences and
// the resets do nothing; the mechanics' own views override them.
#include "engine/Component.h"
#include "engine/tween/Tweening.h"

namespace Corvane::Screens::Game::Crossword::Mechanics::Views {

class BaseCrosswordMechanicsView : public kiln::Component {
 public:
  // The mark comes into view.
  virtual kiln::Tween PlayCreateAnimation() { return kiln::Tweening::NewSequence(); }
  // The mark disappears.
  virtual kiln::Tween PlayHideAnimation() { return kiln::Tweening::NewSequence(); }
  // The mark rests on the cell.
  virtual kiln::Tween PlayIdleAnimation() { return kiln::Tweening::NewSequence(); }
  // Stops a running animation.
  virtual void ResetAnimation() {}
  // Back to the resting look.
  virtual void ResetView() {}
};

}  // namespace Corvane::Screens::Game::Crossword::Mechanics::Views
