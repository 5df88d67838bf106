/*
 * Drives the screens router with two real screen controllers wrapped so that they record their
 * lifecycle steps. The set-up registers both as prefabs, loads a scene holding a dialogs manager
 * and the router, and waits until both screens are built. Tests then request a switch and compare
 * the recorded sequence, either at once for a plain switch or after running frames for one behind
 * the curtain. The same fixture serves the banner, the screen locks, the input lock and the
 * refusal of a level that cannot be played.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "commerce/ads/AdConst.h"
#include "commerce/ads/AdsManager.h"
#include "data/PlayerGameProgress.h"
#include "data/settings/GameSettings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/ui/GraphicRaycaster.h"
#include "game/GameScreenController.h"
#include "sdk/ads/LocalBannerProvider.h"
#include "foundation/jobs/JobManager.h"
#include "shell/mainscreen/MainScreenController.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/dialogs/NotificationDialogController.h"
#include "shell/screens/ScreensHelper.h"
#include "shell/screens/ScreensRouter.h"
#include "data/LevelPackFixture.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Dialogs::DialogsManager;
using Corvane::Dialogs::DialogType;
using Corvane::Modules::Ads::AdsManager;
using Corvane::Screens::BaseScreenController;
using Corvane::Screens::MainScreenPanel;
using Corvane::Screens::Screen;
using Corvane::Screens::ScreensHelper;
using Corvane::Screens::ScreensRouter;

// The engine creates the screens from templates, so a test cannot hand them its recorder; they
// reach it through this pointer. It is null outside a running test, and Note then does nothing.
testing_support::Recorder* g_calls = nullptr;

// A screen that lists its lifecycle calls as "<Name>.<Step>".
template <class Base>
class Recording : public Base {
 protected:
  // The comma operator notes the step before the base class runs, so anything the base step
  // triggers is listed after it.
  void OnOpen() override { Note("Open"), Base::OnOpen(); }
  void OnClose() override { Note("Close"), Base::OnClose(); }
  void OnBeforeShow() override { Note("BeforeShow"), Base::OnBeforeShow(); }
  void OnBeforeHide() override { Note("BeforeHide"), Base::OnBeforeHide(); }
  // Show and Hide are recorded without calling the base class, unlike the four steps above; what
  // the base would do in them does not happen in these tests.
  void OnShow() override { Note("Show"); }
  void OnHide() override { Note("Hide"); }

 private:
  void Note(const std::string& step) {
    if (g_calls) (*g_calls)(kiln::EnumName(this->Screen()) + "." + step);
  }
};
using RecordingMain = Recording<Corvane::Screens::Main::MainScreenController>;
using RecordingGame = Recording<Corvane::Screens::Game::GameScreenController>;

// Each instantiation is a plain function that can be registered as a prefab builder. The raycaster
// is added before the controller, so it is already on the object when the controller is created.
template <class Controller>
void ScreenTemplate(kiln::GameObject& root) {
  root.AddComponent<kiln::GraphicRaycaster>();
  root.AddComponent<Controller>();
}

// The game screen opens only on a level that can be played: the built-in English ones.
class ScreensRouterTest : public level_tests::LevelsFixture<testing_support::EngineTest> {
 protected:
  void SetUp() override {
    // Set before the scene loads, because the screens may already report steps while they are
    // being built.
    g_calls = &calls;
    // Both prefabs must be registered before the scene is loaded, since its builder looks them up
    // by these names.
    engine.Prefabs().Register("Test/MainScreen", ScreenTemplate<RecordingMain>);
    engine.Prefabs().Register("Test/GameScreen", ScreenTemplate<RecordingGame>);
    engine.Scenes().Register("Router", [](kiln::Scene& scene) {
      scene.CreateObject("Dialogs")->AddComponent<DialogsManager>()->dialogsPoolItems =
          Corvane::Dialogs::DialogTemplates::All();
      auto* router = scene.CreateObject("Screens")->AddComponent<ScreensRouter>();
      // The order matters: the main screen comes first, and it is the one expected to be current
      // once the screens are built.
      router->screenTemplates = {kiln::LoadPrefab("Test/MainScreen"), kiln::LoadPrefab("Test/GameScreen")};
    });
    engine.Scenes().LoadScene("Router", kiln::LoadSceneMode::Additive);
    router = ScreensRouter::Instance();
    auto* jobs = Corvane::Utils::Jobs::JobManager::Instance();
    // The screens are built by queued jobs, so frames run until that queue is idle, with a limit
    // of 300 frames against a job that does not end.
    for (int i = 0; i < 300 && (jobs->QueuedCount("LoadingGameScene") > 0 || jobs->CurrentJob("LoadingGameScene")); ++i)
      Frames(1);
    ASSERT_EQ(router->Screens.size(), 2u);
    // The cast gives null when the manager has another kind of provider or none, so tests check
    // the pointer before using it.
    banner = dynamic_cast<Ads::LocalBannerProvider*>(AdsManager::Instance()->Banner());
    // Drops the steps recorded while the screens were built, so each test compares just what its
    // own requests caused.
    calls.Clear();
  }
  void TearDown() override {
    // Cleared before the base teardown, so screens closed while the engine goes down write nothing
    // into a recorder that is about to be destroyed.
    g_calls = nullptr;
    LevelsFixture::TearDown();
  }

  BaseScreenController* Get(Screen s) { return router->Screens[s].Get(); }
  // Returns a reference into the live settings, so assigning to it changes how long the curtain
  // stays up for the next animated switch.
  static float& MinLifeTime() {
    return Corvane::Models::Data::Settings::GameSettings::Instance().GamePlaySettings.LoadingDialogMinLifeTime;
  }
  // Runs frames until the recorder holds `step`; the seconds that took, or -1.
  double SecondsUntil(const std::string& step, double kLimit = 10) {
    // The recorder is searched before a frame is run, so a step already listed gives 0. The
    // default limit of 10 s allows 600 frames, and callers check for the -1 that follows.
    double start = engine.time;
    for (int i = 0; i < kLimit * 60; ++i) {
      for (const auto& c : calls.calls)
        if (c == step) return engine.time - start;
      Frames(1);
    }
    return -1;
  }

  testing_support::Recorder calls;
  ScreensRouter* router = nullptr;
  Ads::LocalBannerProvider* banner = nullptr;
};

TEST_F(ScreensRouterTest, TheScreensAreBuiltInTemplateOrderAndOnlyTheMainOneIsActive) {
  EXPECT_TRUE(Get(Screen::Main)->GetGameObject().ActiveSelf());
  EXPECT_FALSE(Get(Screen::Game)->GetGameObject().ActiveSelf());
  EXPECT_EQ(router->CurrentScreen().Value(), Screen::Main);
}

TEST_F(ScreensRouterTest, APlainSwitchFromTheNeverOpenedMainScreenClosesItAndOpensTheGameScreenWithoutShow) {
  // No frame runs between this call and the comparison, so a plain switch does its steps
  // synchronously. Show is left out because it belongs to the closing of the loading dialog, which
  // the test then reports by hand.
  router->ShowGameScreen(nullptr, false);
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"Main.BeforeHide", "Main.Hide", "Main.Close", "Game.Open",
                                                    "Game.BeforeShow"}));
  EXPECT_EQ(router->CurrentScreen().Value(), Screen::Game);
  EXPECT_TRUE(Get(Screen::Game)->GetGameObject().ActiveSelf());
  router->OnLoadingDialogClosed();
  EXPECT_EQ(calls.calls.back(), "Game.Show");
}

TEST_F(ScreensRouterTest, APlainSwitchToTheCurrentScreenOnlyReopensItAndRunsTheCallbackAfterBeforeShow) {
  router->ShowScreen(Screen::Main, false, [this](BaseScreenController* s) {
    calls(std::string("callback:") + kiln::EnumName(s->Screen()));
  });
  // Switching to the current screen hides and closes nothing. In a plain switch the callback comes
  // last, whereas in an animated one it comes before the old screen is hidden.
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"Main.Open", "Main.BeforeShow", "callback:Main"}));
  router->ShowMainScreen(MainScreenPanel::Shop, false);
  EXPECT_EQ(dynamic_cast<Corvane::Screens::Main::MainScreenController*>(Get(Screen::Main))->RequestedPanel(),
            MainScreenPanel::Shop);
}

TEST_F(ScreensRouterTest, AnAnimatedSwitchRunsBehindTheCurtainWithTheCallbackBeforeTheNewScreenOpens) {
  MinLifeTime() = 0;
  router->ShowScreen(Screen::Game, true, [this](BaseScreenController*) { calls("callback"); });
  EXPECT_TRUE(calls.calls.empty()) << "nothing happens before the curtain is up";
  // Show is the last step of the switch, so once it is listed the sequence is complete and can be
  // compared as a whole.
  ASSERT_GE(SecondsUntil("Game.Show"), 0);
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"Main.BeforeHide", "callback", "Main.Hide", "Main.Close",
                                                    "Game.Open", "Game.BeforeShow", "Game.Show"}));
  EXPECT_EQ(router->CurrentScreen().Value(), Screen::Game);
  EXPECT_FALSE(DialogsManager::Instance()->HasActiveDialog());
}

// Columns: the curtain's least life time (s); whether it outlasts the curtain's own
// opening, so that the close waits for it.
struct CurtainCase {
  float minLifeTime;
  bool waits;
};
class CurtainLifeTime : public ScreensRouterTest, public ::testing::WithParamInterface<CurtainCase> {};

TEST_P(CurtainLifeTime, TheCurtainClosesAtTheLeastLifeTimeAfterTheRequestOrAtOnceWhenItOpenedLater) {
  MinLifeTime() = GetParam().minLifeTime;
  router->ShowScreen(Screen::Game, true, nullptr);
  // BeforeHide marks the moment the curtain is up. The first wait is counted from the request and
  // the second from that moment, so their sum is the time from request to close.
  double opened = SecondsUntil("Main.BeforeHide");
  ASSERT_GE(opened, 0);
  double untilClose = SecondsUntil("Main.Hide");
  ASSERT_GE(untilClose, 0);
  // With 3 s, a curtain up after 0.5 s would leave 2.5 s to wait, and the sum must be 3 within two
  // frames. With 0 s the least time has already passed when the curtain is up, so the second wait
  // is at most about a frame.
  if (GetParam().waits)
    EXPECT_NEAR(opened + untilClose, GetParam().minLifeTime, 2.0 / 60);
  else
    EXPECT_NEAR(untilClose, 0, 1.0 / 60) << "the close starts in the frame the curtain is up";
}
INSTANTIATE_TEST_SUITE_P(LeastLifeTime, CurtainLifeTime, ::testing::Values(CurtainCase{0, false}, CurtainCase{3, true}));

TEST_F(ScreensRouterTest, TheBannerShowsOnTheGameScreenOnlyWhenThePlacementMayShowAndDropsOnTheMainScreen) {
  router->ShowGameScreen(nullptr, false);
  EXPECT_TRUE(router->IsNeedShowedBanner);
  ASSERT_NE(banner, nullptr);
  EXPECT_TRUE(banner->IsShown());
  EXPECT_EQ(banner->Position(), Ads::AdBannerPosition::BottomCenter);

  router->ShowMainScreen(MainScreenPanel::MainMenu, false);
  EXPECT_FALSE(router->IsNeedShowedBanner);
  EXPECT_FALSE(banner->IsShown());

  // Turned off while the main screen is current, so the next switch to the game screen has to ask
  // the placement again rather than reuse the earlier answer.
  AdsManager::Instance()->GetPlacement(Corvane::Modules::Ads::AdConst::kBannerGameScreen)->SetCanShow(false);
  router->ShowGameScreen(nullptr, false);
  EXPECT_FALSE(router->IsNeedShowedBanner);
  EXPECT_FALSE(banner->IsShown());
}

TEST_F(ScreensRouterTest, WithoutABannerProviderTheBannerFlagStaysOff) {
  // Removed after the set-up but before the first switch, so both directions of switching run
  // without a provider and must cope with that.
  AdsManager::Instance()->Manager().SetBanner(nullptr);
  router->ShowGameScreen(nullptr, false);
  EXPECT_FALSE(router->IsNeedShowedBanner);
  router->ShowMainScreen(MainScreenPanel::MainMenu, false);
  EXPECT_FALSE(router->IsNeedShowedBanner);
}

TEST_F(ScreensRouterTest, TakingEitherLockReleasesTheOrdinaryOneAndOnlyTheMainUnlockReleasesTheMainLock) {
  // Unlocking with no lock held is allowed and leaves the state unlocked, so callers need not
  // check first.
  router->UnlockScreen();
  router->MainUnlockScreen();
  EXPECT_FALSE(router->HasLockScreen());

  router->LockScreen();
  ASSERT_TRUE(router->HasLockScreen());
  router->MainLockScreen();
  EXPECT_FALSE(router->HasLockScreen()) << "the main lock releases the ordinary one";
  EXPECT_TRUE(router->HasMainLockScreen());

  // The ordinary lock is taken while the main lock is held, then released; the main lock has to
  // survive both steps.
  router->LockScreen();
  router->UnlockScreen();
  EXPECT_FALSE(router->HasLockScreen());
  EXPECT_TRUE(router->HasMainLockScreen()) << "the ordinary unlock never releases the main lock";

  router->LockScreen();
  // The main unlock clears both locks at once, even though the ordinary one was taken after the
  // main one.
  router->MainUnlockScreen();
  EXPECT_FALSE(router->HasLockScreen());
  EXPECT_FALSE(router->HasMainLockScreen());
  // The locks are gone at once by their flags, but a lock dialog may take frames to leave, so its
  // absence is checked after two.
  Frames(2);
  EXPECT_FALSE(DialogsManager::Instance()->HasActiveDialog());
}

TEST_F(ScreensRouterTest, GetScreenAnswersOnlyWhileTheGameScreenIsCurrent) {
  EXPECT_EQ(ScreensHelper::GetScreen<BaseScreenController>(Screen::Main), nullptr);
  EXPECT_EQ(ScreensHelper::GetScreen<BaseScreenController>(Screen::Game), nullptr);
  router->ShowGameScreen(nullptr, false);
  EXPECT_EQ(ScreensHelper::GetScreen<Corvane::Screens::Game::GameScreenController>(Screen::Game), Get(Screen::Game));
  // The screen is current but of another type, so the typed lookup gives null instead of a wrongly
  // cast pointer.
  EXPECT_EQ(ScreensHelper::GetScreen<Corvane::Screens::Main::MainScreenController>(Screen::Game), nullptr);
}

TEST_F(ScreensRouterTest, AnOpenScreenTurnsItsInputOffWhileALockingDialogOpensOrCloses) {
  router->ShowGameScreen(nullptr, false);
  auto* raycaster = Get(Screen::Game)->Raycaster();
  ASSERT_NE(raycaster, nullptr);
  std::vector<bool> seen;
  // Declared after `seen`, so it is destroyed first and the handlers are removed before the vector
  // they write to is gone.
  kiln::SubscriptionBag bag;
  auto* dialogs = DialogsManager::Instance();
  bag += dialogs->OnDialogOpenStart.Add([&](auto*) { seen.push_back(raycaster->Enabled()); });
  bag += dialogs->OnDialogCloseStart.Add([&](auto*) { seen.push_back(raycaster->Enabled()); });
  auto* dialog = dialogs->ShowDialog(DialogType::Exit);
  ASSERT_NE(dialog, nullptr);
  // The test means something just for a dialog that asks for the lock; with another one the
  // raycaster would have no reason to switch off.
  ASSERT_TRUE(dialog->IsNeedLock());
  Frames(60);
  EXPECT_TRUE(raycaster->Enabled()) << "on again once the dialog covers the screen";
  dialog->CloseDialog();
  Frames(60);
  EXPECT_TRUE(raycaster->Enabled());
  // The screen subscribed first (on Open), so its handler has run when these look.
  EXPECT_EQ(seen, (std::vector<bool>{false, false}));
}

}  // namespace

namespace {

TEST_F(ScreensRouterTest, ALevelThatCannotBeLoadedNeverOpensAndChangesNothingStored) {
  std::vector<std::string> toasts;
  auto toastOpened = DialogsManager::Instance()->OnDialogOpenStart.Add([&](Corvane::Dialogs::BaseDialogController* d) {
    // Other dialogs may open too, so the cast keeps the notifications alone and their text is read
    // as they begin to open.
    if (auto* toast = dynamic_cast<Corvane::Dialogs::NotificationDialogController*>(d))
      toasts.push_back(toast->messages.at(Corvane::Dialogs::NotificationType::Simple)->GetText());
  });
  // Changed after the set-up, so the router and its screens exist already and only the level
  // lookup meets the missing config.
  SetLanguage("xx");  // no levels config: every level is built empty
  auto& progress = Corvane::Models::Data::PlayerGameProgress::Instance();
  const int unlocked = progress.UnlockedLevelId();
  // Writes out whatever the set-up left unsaved, so that the commit count taken next is a clean
  // starting point.
  kiln::PlayerPrefs::Save();
  const size_t commits = kiln::PlayerPrefs::Store().CommitCount();

  // Taps on Play, plain and animated: each one refused, none advancing the level.
  for (int tap = 0; tap < 3; ++tap)
    for (bool animated : {false, true}) EXPECT_FALSE(router->ShowGameScreen(nullptr, animated));
  // Gives queued toasts time to open and would also let an animated switch begin, so a refusal
  // that merely came late would be noticed.
  Frames(180);
  // A second save would add a commit if a refused tap had changed a preference; the count staying
  // equal shows that nothing was written.
  kiln::PlayerPrefs::Save();

  EXPECT_TRUE(calls.calls.empty());
  EXPECT_EQ(router->CurrentScreen().Value(), Screen::Main);
  EXPECT_FALSE(Get(Screen::Game)->GetGameObject().ActiveSelf());
  EXPECT_EQ(progress.UnlockedLevelId(), unlocked);
  EXPECT_EQ(kiln::PlayerPrefs::Store().CommitCount(), commits);
  EXPECT_TRUE(log.ContainsError("[ScreensRouter] Level " + std::to_string(unlocked) + " cannot be played"));
  // Three taps, each plain and animated, make six refusals, and each has to show its own toast.
  ASSERT_EQ(toasts.size(), 6u);
  EXPECT_EQ(toasts.front(), "This level cannot be loaded");
}

}  // namespace
