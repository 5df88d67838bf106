/*
 * Builds the screens as loading jobs and carries out the switches between them. The jobs fill
 * Screens, GameStart then makes the first plain switch, and a delayed routine supplies the Show
 * that a plain switch leaves out. An animated switch is spread over three events of the loading
 * curtain, and the handlers carry the old and new screen between them as captured references. Both
 * kinds of switch end by bringing the banner in line with the current screen.
 */
#include "shell/screens/ScreensRouter.h"

#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "commerce/ads/AdConst.h"
#include "commerce/ads/AdsManager.h"
#include "commerce/placements/Placements.h"
#include "data/PlayerGameProgress.h"
#include "data/settings/GameSettings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/RectTransform.h"
#include "foundation/KilnObject.h"
#include "game/tutorials/TutorialsController.h"
#include "foundation/jobs/JobManager.h"
#include "shell/mainscreen/MainScreenController.h"
#include "shell/dialogs/DialogsHelper.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/dialogs/LoadingDialogController.h"
#include "shell/dialogs/LockScreenDialogController.h"
#include "shell/screens/GameScreenHelper.h"

namespace Corvane::Screens {

namespace {
using Corvane::Dialogs::BaseDialogController;
using Corvane::Dialogs::DialogsManager;
using Corvane::Modules::Ads::AdsManager;
using Corvane::Utils::Jobs::JobListsNames;
using Corvane::Utils::Jobs::JobManager;
using Corvane::Utils::Jobs::JobPriority;
}  // namespace

void ScreensRouter::Initialize() {
  // A second call would otherwise clear the screens already created and queue their jobs again.
  if (initialized_) return;
  initialized_ = true;
  // Static, so it outlives a router and has to be cleared for each new one.
  IsScreenReady = false;
  rectTransform_ = dynamic_cast<kiln::RectTransform*>(&GetTransform());
  Screens.clear();
  for (kiln::Prefab* screenTemplate : screenTemplates)
    JobManager::Instance()->AddJob(CreateScreen(this, screenTemplate), nullptr, JobPriority::Default,
                                   JobListsNames::kLoadingGameScene);
}

kiln::Routine ScreensRouter::CreateScreen(kiln::Ref<ScreensRouter> self, kiln::Prefab* screenTemplate) {
  co_await kiln::NextFrame{};
  // The job runs on the job manager, which outlives the game scene's objects.
  ScreensRouter* router = self.Get();
  if (!router) co_return;
  if (!screenTemplate) {
    kiln::Log::Error("[ScreensRouter] a screen template is missing");
    co_return;
  }
  // Built inactive, before any creation step: only the main screen is then switched
  // on, the game screen sleeps until its first opening.
  kiln::GameObject* object =
      Corvane::Utils::KilnObject::InstantiateDisabled(*screenTemplate, &router->GetTransform(), false);
  auto* screen = object ? object->GetComponent<BaseScreenController>() : nullptr;
  if (!screen) {
    kiln::Log::Error("[ScreensRouter] template " + screenTemplate->Name() + " has no screen controller");
    co_return;
  }
  // The key is what the instance reports, not the template's position, so two templates reporting
  // the same value would leave only the later one registered.
  router->Screens[screen->Screen()] = screen;
  if (screen->Screen() == Screen::Main) object->SetActive(true);
}

// Only an unlocked id of 0 tries the game screen first; with an id of 5 the condition is already
// true, ShowGameScreen is not called and the main menu opens.
void ScreensRouter::GameStart() {
  AdsManager::IsSplash = false;
  // A first level that cannot be played leaves the player on the main menu.
  if (Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId() != 0 || !ShowGameScreen(nullptr, false))
    ShowMainScreen(MainScreenPanel::MainMenu, false);
  StartRoutine(GameStartRoutine());
}

kiln::Routine ScreensRouter::GameStartRoutine() {
  co_await kiln::WaitSeconds(1.0);
  // The plain switch in GameStart stopped at BeforeShow, so the current screen still lacks its
  // Show.
  OnLoadingDialogClosed();
  Corvane::Tutorials::TutorialsController::Instance()->SetEnabled(true);
  if (currentScreen_.Value() != Screen::Main) co_return;
  // The loading panel's fade and this wait both last 1 s from the same frame; the
  // offer may open only once the panel is gone, so wait for it rather than count on
  // which of the two ends first.
  if (!IsScreenReady) co_await kiln::WaitUntil([] { return IsScreenReady; });
  // Checked again because the current screen may have changed during the wait.
  if (currentScreen_.Value() == Screen::Main)
    Corvane::Modules::Placements::Placements::Instance().Activate(
        Corvane::Modules::Placements::PlacementType::MainScreenGameStart);
}

bool ScreensRouter::ShowGameScreen(LevelInfoPtr levelInfo, bool animated) {
  using Corvane::Models::Data::LevelInfo;
  if (!levelInfo)
    levelInfo = std::make_shared<LevelInfo>(Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId(),
                                            LevelInfo::LevelType::Simple);
  if (!levelInfo->IsComplete()) {
    // Opened, a level with no words would count as solved at once and unlock the next.
    kiln::Log::Error("[ScreensRouter] Level " + std::to_string(levelInfo->LevelId()) +
                     " cannot be played (its pack gives it no words); the game screen is not opened");
    Corvane::Dialogs::DialogsHelper::Notification::LevelNotLoaded();
    return false;
  }
  // Both values are stored only after the level has been accepted and before the switch starts, so
  // the game screen's lifecycle hooks can read them and a refused level leaves the earlier ones in
  // place.
  ScreensRouter::LevelInfo = levelInfo;
  GameScreenHelper::SelectedLevelType =
      levelInfo ? levelInfo->Type : Corvane::Models::Data::LevelInfo::LevelType::Simple;
  ShowScreen(Screen::Game, animated, nullptr);
  // True means that the switch was started; an animated one changes the current screen later.
  return true;
}

void ScreensRouter::ShowMainScreen(MainScreenPanel panel, bool animated) {
  // The callback runs after the main screen's Open in a plain switch, but before it in an animated
  // one, so choosing the panel must not depend on Open having run.
  ShowScreen(Screen::Main, animated, [panel](BaseScreenController* screen) {
    if (auto* main = dynamic_cast<Corvane::Screens::Main::MainScreenController*>(screen)) main->ShowScreen(panel, false);
  });
}

BaseScreenController* ScreensRouter::ScreenOf(Screen screen) const {
  auto it = Screens.find(screen);
  return it == Screens.end() ? nullptr : it->second.Get();
}

void ScreensRouter::ShowScreen(Screen screen, bool animated, ScreenCallback onInitialized) {
  Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackScreen(screen);
  // Held as references rather than plain pointers because the curtain's handlers use them later,
  // when a screen may be gone.
  kiln::Ref<BaseScreenController> oldScreen = ScreenOf(currentScreen_.Value());
  kiln::Ref<BaseScreenController> newScreen = ScreenOf(screen);
  if (screen == Screen::Main) HideBanner();

  if (!animated) {
    // A plain switch to the current screen skips the way out but still runs Open and BeforeShow
    // again. The animated path makes no such comparison and closes and reopens the same screen.
    if (oldScreen.Get() != newScreen.Get() && oldScreen) {
      oldScreen->BeforeHide();
      oldScreen->Hide();
      oldScreen->Close();
    }
    // Changed before Open, so that the new screen's hooks already see it as current.
    currentScreen_.SetValue(screen);
    if (newScreen) {
      newScreen->Open();
      newScreen->BeforeShow();
    }
    if (onInitialized) onInitialized(newScreen.Get());
    ShowBanner();
    return;
  }

  // Taken before the curtain is requested, so its opening time counts towards the least life time.
  double requestTime = kiln::Time::Elapsed();
  auto* loading = DialogsManager::Instance()->ShowLoadingDialog();
  if (!loading) {
    // Without the curtain nothing would ever finish the switch: make it at once.
    kiln::Log::Error("[ScreensRouter] no loading dialog to switch behind; switching at once");
    ShowScreen(screen, false, std::move(onInitialized));
    // Stands in for the curtain's close event, which would have called Show.
    OnLoadingDialogClosed();
    return;
  }
  kiln::Ref<Corvane::Dialogs::LoadingDialogController> curtain = loading;
  loadingOpen_ = loading->OnOpen.Add([this, oldScreen, newScreen, onInitialized, requestTime, curtain](BaseDialogController*) {
    loadingOpen_.Reset();
    if (oldScreen) oldScreen->BeforeHide();
    DialogsManager::Instance()->TryCloseNotification();
    if (onInitialized) onInitialized(newScreen.Get());
    float minLifeTime = Corvane::Models::Data::Settings::GameSettings::Instance().GamePlaySettings.LoadingDialogMinLifeTime;
    // With a least life time of 2 s and a curtain that took 0.5 s to open, 1.5 s remain; after 2.5
    // s the result is clamped to 0 and the curtain closes at once.
    double delay = std::max(0.0, minLifeTime - (kiln::Time::Elapsed() - requestTime));
    if (delay <= 0) {
      if (auto* dialog = curtain.Get()) dialog->CloseDialog();
    } else {
      StartRoutine(CloseLoadingDialogAfter(delay, curtain));
    }
  });
  // The old screen was deactivated when the curtain opened, but it stays the current one until
  // this point, so code that runs in between still reads the old value.
  loadingCloseStart_ = loading->OnCloseStart.Add([this, oldScreen, newScreen, screen](BaseDialogController*) {
    loadingCloseStart_.Reset();
    if (oldScreen) {
      oldScreen->Hide();
      oldScreen->Close();
    }
    currentScreen_.SetValue(screen);
    if (newScreen) {
      newScreen->Open();
      newScreen->BeforeShow();
    }
  });
  loadingClose_ = loading->OnClose.Add([this, newScreen](BaseDialogController*) {
    loadingClose_.Reset();
    // Show waits for the curtain to be gone, so the new screen starts only when it is in full
    // view.
    if (newScreen) newScreen->Show();
    ShowBanner();
  });
}

kiln::Routine ScreensRouter::CloseLoadingDialogAfter(double seconds,
                                                     kiln::Ref<Corvane::Dialogs::LoadingDialogController> dialog) {
  co_await kiln::WaitSeconds(seconds);
  // The dialog may have gone during the wait, so the reference is resolved only now.
  if (auto* d = dialog.Get()) d->CloseDialog();
}

void ScreensRouter::OnLoadingDialogClosed() {
  if (auto* screen = ScreenOf(currentScreen_.Value())) screen->Show();
}

void ScreensRouter::HideBanner() {
  if (auto* banner = AdsManager::Instance()->Banner()) banner->Hide();
}

void ScreensRouter::ShowBanner() {
  // Cleared first, so that each early return below leaves it false.
  IsNeedShowedBanner = false;
  if (currentScreen_.Value() != Screen::Game) return;
  auto* ads = AdsManager::Instance();
  auto* placement = ads->GetPlacement(Corvane::Modules::Ads::AdConst::kBannerGameScreen);
  auto* banner = ads->Banner();
  if (!banner || !placement) return;
  IsNeedShowedBanner = placement->CanShow();
  if (IsNeedShowedBanner) banner->Show(*placement, ::Ads::AdBannerPosition::BottomCenter);
}

void ScreensRouter::LockScreen() {
  // Releasing first keeps a held dialog from being lost when its reference is overwritten.
  UnlockScreen();
  lockScreenDialog_ = DialogsManager::Instance()->ShowLockScreenDialog();
}

void ScreensRouter::UnlockScreen() {
  if (auto* lock = lockScreenDialog_.Get()) lock->CloseDialog();
  // Dropped at once, so HasLockScreen reports false even if the dialog is still closing.
  lockScreenDialog_.Reset();
}

void ScreensRouter::MainLockScreen() {
  MainUnlockScreen();
  UnlockScreen();
  mainLockScreenDialog_ = DialogsManager::Instance()->ShowLockScreenDialog();
}

void ScreensRouter::MainUnlockScreen() {
  // An ordinary lock taken on top of the main one ends with it, whereas UnlockScreen alone leaves
  // the main lock up.
  UnlockScreen();
  if (auto* lock = mainLockScreenDialog_.Get()) lock->CloseDialog();
  mainLockScreenDialog_.Reset();
}

}  // namespace Corvane::Screens
