/*
 * Requests the tutorial when its setting is enabled and passes a click on, both behind the same
 * unlock test, which is read again at each call.
 */
#include "game/tutorials/logics/DailyLevelNavigationTutorialLogic.h"

#include "data/PlayerGameProgress.h"
#include "data/settings/GameSettings.h"
#include "game/tutorials/TutorialsController.h"

namespace Corvane::Tutorials {

// The bound is inclusive: with an unlock level of 10, a player at 10 passes and one at 9 does not.
bool DailyLevelNavigationTutorialLogic::DailyLevelsUnlocked() {
  return Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId() >=
         Corvane::Models::Data::Settings::GameSettings::Instance().DailyLevelSettings.UnlockLevelId;
}

void DailyLevelNavigationTutorialLogic::OnSettingEnable() {
  TutorialSetting::OnSettingEnable();
  if (DailyLevelsUnlocked()) TutorialsController::Instance()->SetEvent(GetTutorialType());
}

void DailyLevelNavigationTutorialLogic::OnNavigationMenuClick() {
  if (DailyLevelsUnlocked()) OnClick();
}

}  // namespace Corvane::Tutorials
