#pragma once
// A reminder without a class of its own (the deadlock help's fingers, the roulette
// reminder): its type is a scene value. With `autocloseAfterSec` above 0 it asks for
// itself when enabled (with the on-enable flag) and hides that many real seconds
// after it shows, without being marked done, so it shows again on the next request.
#include "engine/tween/Tween.h"
#include "game/tutorials/TutorialSetting.h"

namespace Corvane::Tutorials {

class UniversalTutorialLogic : public TutorialSetting {
 public:
  TutorialType tutorialType = TutorialType::None;
  float autocloseAfterSec = -1;

  TutorialType GetTutorialType() const override { return tutorialType; }
  void ActivateOnEnable() override;
  void OnShow() override;

 protected:
  void OnSettingDisable() override;

 private:
  kiln::Tween autoclose_;
};

}  // namespace Corvane::Tutorials
