#pragma once
// The overlay that blocks the whole screen between the steps of a chained tutorial;
// always allowed to show, asked for through SetScreenBlockEvent and withdrawn by
// HideTutorialAndRemoveFromOrder.
#include "game/tutorials/TutorialSetting.h"

namespace Corvane::Tutorials {

class TutorialBlockScreen : public TutorialSetting {
 public:
  TutorialType GetTutorialType() const override { return TutorialType::TutorialBlockScreen; }
};

}  // namespace Corvane::Tutorials
