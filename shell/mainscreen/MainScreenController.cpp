/*
 * Passes the screen router's lifecycle calls on to the navigator or straight to its pager, and
 * turns navigation clicks into panel changes. Opening has a fixed order: the navigator is opened
 * first and then initialized, which already shows the main menu. A click runs from the navigator's
 * stored action to OnShowScreen, on to ShowScreen and back into the navigator. Applied cloud saves
 * are followed only between Show and Hide.
 */
#include "shell/mainscreen/MainScreenController.h"

#include "data/PlayerGameProgress.h"
#include "data/settings/GameSettings.h"
#include "online/CloudSaveManager.h"
#include "shell/audio/AudioController.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/mainscreen/MainScreenNavigator.h"

namespace Corvane::Screens::Main {

using Corvane::Views::MainScreen::MainScreenNavigator;
using Corvane::Views::MainScreen::MainScreenPanelScrollView;

namespace {
// Null stands both for a missing navigator and for a navigator without a pager, so callers need a
// single test.
MainScreenPanelScrollView* Pager(const kiln::Ref<MainScreenNavigator>& navigator) {
  MainScreenNavigator* n = navigator.Get();
  return n ? n->MainScreenPanelScroll() : nullptr;
}
}  // namespace

void MainScreenController::ShowScreen(Corvane::Screens::MainScreenPanel screenPanel, bool animated) {
  // Recorded before the navigator is looked up, so the request is kept even without one. A swipe
  // goes from the pager to the navigator directly and leaves this value as it was.
  requestedPanel_ = screenPanel;
  if (MainScreenNavigator* navigator = mainScreenNavigator.Get()) navigator->ShowScreen(screenPanel, animated);
}

void MainScreenController::OnShowScreen(Corvane::Screens::MainScreenPanel screenPanel) { ShowScreen(screenPanel, true); }

void MainScreenController::OnOpen() {
  MainScreenNavigator* navigator = mainScreenNavigator.Get();
  if (!navigator) return;
  navigator->Open();
  kiln::Ref<MainScreenController> self = this;
  // The navigator stores this action, so it holds a Ref and looks the screen up at each click
  // instead of capturing this.
  navigator->Initialize([self](Corvane::Screens::MainScreenPanel panel) {
    if (MainScreenController* screen = self.Get()) screen->OnShowScreen(panel);
  });
}

void MainScreenController::OnClose() {
  if (MainScreenPanelScrollView* pager = Pager(mainScreenNavigator)) pager->Close();
}

void MainScreenController::OnBeforeShow() {
  if (MainScreenPanelScrollView* pager = Pager(mainScreenNavigator)) pager->BeforeShow();
}

void MainScreenController::OnBeforeHide() {
  if (MainScreenPanelScrollView* pager = Pager(mainScreenNavigator)) pager->BeforeHide();
}

void MainScreenController::OnShow() {
  // Goes through the navigator, not the pager alone, because the navigator also selects the active
  // panel once the pager is shown.
  if (MainScreenNavigator* navigator = mainScreenNavigator.Get()) navigator->Show();
  Corvane::Audio::AudioController::Instance()->PlayBackgroundMusic(Corvane::Screens::Screen::Main);
  PlayChapterAmbient();
  cloudSaveApply_ = Corvane::Modules::CloudSave::CloudSaveManager::Instance().OnCloudSaveApply.Add(
      [self = kiln::Ref<MainScreenController>(this)] {
        if (MainScreenController* screen = self.Get()) screen->OnCloudSaveApply();
      });
}

void MainScreenController::OnHide() {
  if (MainScreenPanelScrollView* pager = Pager(mainScreenNavigator)) pager->Hide();
  cloudSaveApply_.Reset();
}

void MainScreenController::OnCloudSaveApply() { PlayChapterAmbient(); }

void MainScreenController::PlayChapterAmbient() {
  // Read anew on each call, since an applied save can move the unlocked level into another
  // chapter.
  int levelId = Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId();
  int chapter = Corvane::Models::Data::Settings::GameSettings::Instance().ChaptersSettings.ChapterByLevel(levelId);
  Corvane::Audio::AudioController::Instance()->PlayGameScreenAmbientMusic(chapter);
}

void MainScreenController::OnBack() {
  if (!Corvane::Dialogs::DialogsManager::Instance()->HasActiveDialog())
    Corvane::Dialogs::DialogsManager::Instance()->ShowExitDialog();
}

}  // namespace Corvane::Screens::Main
