/*
 * Adds a timed hide to a tutorial: a show starts one delayed call, and disabling the setting kills
 * it.
 */
#include "game/tutorials/logics/UniversalTutorialLogic.h"

#include "engine/tween/Tweening.h"

namespace Corvane::Tutorials {

void UniversalTutorialLogic::ActivateOnEnable() {
  if (autocloseAfterSec > 0) TutorialSetting::ActivateOnEnable();
}

void UniversalTutorialLogic::OnShow() {
  TutorialSetting::OnShow();
  if (autocloseAfterSec <= 0) return;
  // Showing again restarts the countdown, so an earlier call cannot cut the new one short.
  autoclose_.Kill();
  kiln::Ref<UniversalTutorialLogic> self = this;
  autoclose_ = kiln::Tweening::DelayedCall(
      autocloseAfterSec,
      [self] {
        if (auto* setting = self.Get(); setting && setting->IsShown) setting->Hide();
      },
      true);
}

void UniversalTutorialLogic::OnSettingDisable() {
  autoclose_.Kill();
  TutorialSetting::OnSettingDisable();
}

}  // namespace Corvane::Tutorials
