#pragma once
// The roulette button's tutorial: asks for itself when enabled on the game screen of
// a freshly started level; once its overlay has hidden it is done and the roulette
// dialog opens (unless it is open already).
#include "game/tutorials/TutorialSetting.h"

namespace Corvane::Tutorials {

class ZavaruZuvudButtonTutorialLogic : public TutorialSetting {
 public:
  TutorialType GetTutorialType() const override { return TutorialType::ZavaruZuvudButton; }
  void ActivateOnEnable() override;
  void HideCallback() override;
};

}  // namespace Corvane::Tutorials
