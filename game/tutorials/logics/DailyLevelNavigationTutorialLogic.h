#pragma once
// The tutorial of the navigation button that leads to the daily levels: asked for
// and completed only while daily levels are unlocked.
#include "game/tutorials/TutorialSetting.h"

namespace Corvane::Tutorials {

class DailyLevelNavigationTutorialLogic : public TutorialSetting {
 public:
  TutorialType type = TutorialType::DailyLevelNavigation;
  TutorialType GetTutorialType() const override { return type; }

  // Bound in the scene to the navigation button's click.
  void OnNavigationMenuClick();
  // The player's unlocked level has reached the daily levels' unlock level.
  static bool DailyLevelsUnlocked();

 protected:
  void OnSettingEnable() override;
};

}  // namespace Corvane::Tutorials
