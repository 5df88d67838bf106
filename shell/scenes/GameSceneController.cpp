/*
 * Brings the game scene up. Awake prepares the router and the dialog organizer; Start updates the
 * session, analytics, dictionaries and notifications, then queues the unloading of the intro
 * scene. The end of that job list leads through GameScreenLoaded to ShowScreen, which fades the
 * loading screen and starts the router. The path ends in the shared flag IsScreenReady, without
 * which the base class passes no back press to OnCloseScene.
 */
#include "shell/scenes/GameSceneController.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsHelper.h"
#include "analytics/segmentation/Segment.h"
#include "commerce/placements/Placements.h"
#include "data/LevelInfo.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"
#include "foundation/Consts.h"
#include "foundation/PlayerIdleChecker.h"
#include "online/CloudSaveManager.h"
#include "shell/GameApplication.h"
#include "foundation/jobs/JobManager.h"
#include "shell/NotificationsController.h"
#include "shell/dialogs/DialogOrganizer.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Scenes {

namespace {
using Corvane::Models::Data::LevelInfo;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Modules::Analytics::AnalyticsController;
using Corvane::Screens::ScreensRouter;
using Corvane::Utils::Jobs::JobListsNames;
using Corvane::Utils::Jobs::JobManager;
using Corvane::Utils::Jobs::JobPriority;

// Room the tweening library makes up front for the game's busiest screens.
constexpr int kTweensCapacity = 200;
constexpr int kSequencesCapacity = 312;
// Seconds without a touch after which the level's play time stops counting.
constexpr float kIdleSeconds = 90;
}  // namespace

void GameSceneController::Awake() {
  ScreensRouter::Instance()->Initialize();
  // The dialog manager of this scene is awake (it stands before this controller) and
  // has queued its pools; the organizer follows its closes from now on.
  Corvane::Dialogs::DialogOrganizer::Instance();
}

void GameSceneController::Start() {
  auto* analytics = AnalyticsController::Instance();
  GameSettings& settings = GameSettings::Instance();
  // Read before it is raised below: 0 means that no session has been counted yet, which marks a
  // new install.
  int sessionNumber = settings.PlayerSystemSettings.SessionNumber();
  if (sessionNumber == 0) analytics->TrackNewInstall();
  kiln::Tweening::SetCapacity(kTweensCapacity, kSequencesCapacity);
  // Code that reads the number after this sees the current session, 1 on the first run.
  settings.PlayerSystemSettings.SessionNumber(sessionNumber + 1);
  Corvane::Modules::Segmentation::Segment::Instance().UpdateSegments();
  Corvane::Modules::Placements::Placements::Instance().Initialize();
  analytics->TrackRetention();
  Corvane::Modules::Analytics::AnalyticsHelper::Shop::TrackMonthIapProperty();
  Corvane::Modules::Analytics::AnalyticsHelper::Revenue::CheckTimeForAPeriodRevenueAndTrackIfNeed();
  com::qvx::Utils::PlayerIdleChecker::Instance()->Subscribe(
      kIdleSeconds, [] { AnalyticsController::Instance()->StopTrackLevelTime(); },
      [] { AnalyticsController::Instance()->ContinueTrackLevelTime(); }, false);
  analytics->TrackABSegmentKeywords(settings.SystemSettings.Keywords);
  analytics->SubscribeTrackAbSegment();
  UpdateDictionaries();
  UpdateNotifications();
  Corvane::Modules::CloudSave::CloudSaveManager::Instance().ReadGameData();

  auto* jobs = JobManager::Instance();
  jobs->AddJob(UnloadIntroScene(), nullptr, JobPriority::Default, JobListsNames::kLoadingGameScene);
  // The controller may be gone when the list ends, so the callback checks this reference first.
  kiln::Ref<GameSceneController> self = this;
  jobs->SubscribeToEndOneCall(
      [self](const std::string& listName) {
        if (auto* controller = self.Get()) controller->GameScreenLoaded(listName);
      },
      JobListsNames::kLoadingGameScene);
}

// Compares each language's stored dictionary version with the built-in one and, where they differ,
// resets the current simple and daily levels that have no saved level info. A language without a
// stored version reads as 0, so it passes through here unless its built-in version is 0 too.
void GameSceneController::UpdateDictionaries() {
  auto& levels = GameSettings::Instance().LevelsSettings;
  for (const auto& [language, version] : Corvane::Utils::Consts::DictionariesVersion()) {
    if (GetCurrentDictionaryVersion(language) == version) continue;
    // Where level info is saved, the current level is left as it is; the two level types are
    // checked separately.
    if (!LevelInfo::GetSavedLevelInfo(LevelInfo::LevelType::Simple, language))
      levels.ResetCurrentSimpleLevel(language);
    if (!LevelInfo::GetSavedLevelInfo(LevelInfo::LevelType::DailyLevel, language))
      levels.ResetCurrentDailyLevel(language);
    // Stored after the resets, so a run that ends before this line repeats them at the next start.
    SetCurrentDictionaryVersion(language, version);
  }
}

void GameSceneController::UpdateNotifications() {
  Corvane::Modules::Notifications::NotificationsController::Instance().StartOnGameScene(*this);
}

// If the engine returns no operation, the routine ends at once and the job list can still finish.
kiln::Routine GameSceneController::UnloadIntroScene() {
  auto operation = kiln::Engine::Current().Scenes().UnloadSceneAsync(Corvane::GameApplication::kIntroSceneName);
  if (operation) co_await kiln::WaitAsync(operation);
}

void GameSceneController::GameScreenLoaded(const std::string& listName) {
  if (listName != JobListsNames::kLoadingGameScene) return;
  ShowScreen();
}

// With a loading screen, the ready flag waits for a one-second fade; without one, it is set
// immediately.
void GameSceneController::ShowScreen() {
  if (auto* panel = loadingScreen.Get()) {
    // The panel may be destroyed during the fade, so it is checked again before it is hidden; the
    // flag is set either way.
    kiln::Ref<kiln::CanvasGroup> fading = panel;
    kiln::DoFade(*panel, 0, 1).OnComplete([fading] {
      if (auto* group = fading.Get()) group->GetGameObject().SetActive(false);
      ScreensRouter::IsScreenReady = true;
    });
  } else {
    ScreensRouter::IsScreenReady = true;
  }
  // Does not wait for the fade, so the router starts while the loading screen may still be
  // visible.
  ScreensRouter::Instance()->GameStart();
}

int GameSceneController::GetCurrentDictionaryVersion(const std::string& locale) {
  return kiln::PlayerPrefs::GetInt(Corvane::Models::Data::PlayerPrefsKeys::CurrentDictionaryVersion(locale), 0);
}

void GameSceneController::SetCurrentDictionaryVersion(const std::string& locale, int dictionaryVersion) {
  kiln::PlayerPrefs::SetInt(Corvane::Models::Data::PlayerPrefsKeys::CurrentDictionaryVersion(locale), dictionaryVersion);
  // Saved after each language, so those already handled are not reset again if the run ends early.
  kiln::PlayerPrefs::Save();
}

// Closes nothing itself but passes the back step to the current screen. If the router has no entry
// for that screen, or its object is gone, nothing happens.
void GameSceneController::OnCloseScene() {
  auto* router = ScreensRouter::Instance();
  auto it = router->Screens.find(router->CurrentScreen().Value());
  if (it != router->Screens.end())
    if (auto* screen = it->second.Get()) screen->OnBack();
}

}  // namespace Corvane::Scenes
