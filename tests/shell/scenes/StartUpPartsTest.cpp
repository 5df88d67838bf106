/*
 * Checks the pieces a start is made of, partly inside a full game start and partly on components
 * built by hand. The full starts replace the engine services instance or the router's ready flag
 * to control when a wait ends. The smaller fixtures cover the progress bar, the back key, the
 * device settings and the build number without loading the game. Several of these pieces keep
 * static state, so the fixtures reset it and the order of set-up steps matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commerce/placements/Placements.h"
#include "data/FirebaseManager.h"
#include "data/PlayerGameProgress.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "game/GameScreenController.h"
#include "sdk/services/KilnServices.h"
#include "sdk/services/LocalKilnServices.h"
#include "foundation/jobs/JobManager.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/scenes/AppInitializeController.h"
#include "shell/scenes/BaseSceneController.h"
#include "shell/scenes/BuildVersion.h"
#include "shell/scenes/GameStartFixture.h"
#include "shell/scenes/IntroSceneController.h"
#include "shell/scenes/KilnServicesInitializer.h"
#include "shell/scenes/SystemListener.h"
#include "shell/screens/ScreensRouter.h"
#include "support/ScratchDirectory.h"

namespace {

using Corvane::Dialogs::DialogsManager;
using Corvane::Dialogs::DialogType;
using Corvane::Scenes::IntroSceneController;
using Corvane::Scenes::KilnServicesInitializer;
using Corvane::Screens::Screen;
using Corvane::Screens::ScreensRouter;
using Kiln::Services::Core::IKilnServices;
using Kiln::Services::Core::KilnServices;

// Engine online services that answer only when the test says so.
class HeldKilnServices : public IKilnServices {
 public:
  // Keeps the completion without calling it, so the initialization stays open until a test calls
  // `pending`. A second request would overwrite the first completion.
  void InitializeAsync(const Kiln::Services::Core::InitializationOptions&, Completion completion) override {
    pending = std::move(completion);
  }
  Completion pending;
};

class StartUp : public testing_support::GameStartTest {};

TEST_F(StartUp, TheGameSceneIsLetInOnlyInTheFirstFrameBothServicesHaveAnsweredWithAFullBarMeanwhile) {
  auto held = std::make_shared<HeldKilnServices>();
  // The instance has to be in place before StartGame, or the start would ask another service and
  // `pending` would stay empty.
  KilnServices::SetInstance(held);
  StartGame();
  auto* intro = kiln::FindObjectOfType<IntroSceneController>();
  ASSERT_NE(intro, nullptr);
  EXPECT_FLOAT_EQ(intro->splashScreen->alpha, 1.0f);
  // Four seconds cover the splash fade and give the Firebase check time to finish, which leaves
  // the held services as the one thing the start still waits for.
  engine.RunFor(4);
  EXPECT_FLOAT_EQ(intro->splashScreen->alpha, 0.0f) << "the splash fades out over 1 s";
  ASSERT_TRUE(Corvane::Modules::FirebaseServices::FirebaseManager::DependenciesCheckFinished);
  EXPECT_EQ(engine.Scenes().GetSceneByName("GameScene"), nullptr) << "held back at 0.9";
  // The load is held at 0.9 and the bar adds 0.15, so 1.05 is cut to 1 and the label reads 100%
  // while the scene is still kept out.
  EXPECT_FLOAT_EQ(intro->progressbar->Value(), 1.0f);
  EXPECT_EQ(intro->progressValueText->GetText(), "100%");

  // Calling an empty std::function throws, so the test stops here if the start has not asked for
  // the services.
  ASSERT_TRUE(held->pending);
  // An empty optional reports success. The completed flag is set within this call, while the scene
  // needs further frames to appear.
  held->pending(std::nullopt);
  EXPECT_TRUE(KilnServicesInitializer::InitializationCompleted);
  Frames(2);
  EXPECT_NE(engine.Scenes().GetSceneByName("GameScene"), nullptr);
  EXPECT_TRUE(log.Contains(kiln::LogLevel::Info, "Kiln Gaming Services has been successfully initialized."));
}

TEST_F(StartUp, AFailingStartOfTheEngineServicesIsLoggedAndTheStartGoesOn) {
  auto failing = std::make_shared<Kiln::Services::Core::LocalKilnServices>();
  // The service answers with an error instead of staying silent, so the wait for it ends and the
  // first screen can still be reached.
  failing->FailWith("no network");
  KilnServices::SetInstance(failing);
  StartGame();
  ASSERT_TRUE(RunToFirstScreen());
  EXPECT_EQ(failing->RequestedEnvironments(), std::vector<std::string>{"production"});
  EXPECT_TRUE(log.ContainsError("Kiln Gaming Services failed to initialize with error: no network."));
}

// Columns: load progress; the bar's value; the label.
struct ProgressCase {
  float progress;
  float bar;
  const char* label;
};
class ProgressBar : public testing_support::EngineTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressBar, ShowsTheProgressPlusAStartAmountUpToFull) {
  // Sets just the two fields UpdateProgress writes to and runs no frame, so the component's own
  // start does not interfere with the values.
  auto* object = kiln::GameObject::Create("Intro");
  auto* intro = object->AddComponent<IntroSceneController>();
  intro->progressbar = object->AddComponent<kiln::Slider>();
  intro->progressValueText = kiln::GameObject::Create("Label")->AddComponent<kiln::RichTextLabel>();
  intro->UpdateProgress(GetParam().progress);
  EXPECT_FLOAT_EQ(intro->progressbar->Value(), GetParam().bar);
  EXPECT_EQ(intro->progressValueText->GetText(), GetParam().label);
}
// The bar shows progress plus 0.15, capped at 1: 0.1 gives 0.25 and "25%", 0.85 reaches 1 exactly,
// and 0.9 would be 1.05 without the cap.
INSTANTIATE_TEST_SUITE_P(Values, ProgressBar,
                         ::testing::Values(ProgressCase{0, 0.15f, "15%"}, ProgressCase{0.1f, 0.25f, "25%"},
                                           ProgressCase{0.85f, 1, "100%"}, ProgressCase{0.9f, 1, "100%"}));

// A scene controller that notes when the back key reaches its close step.
class NotingSceneController : public Corvane::Scenes::BaseSceneController {
 public:
  int closes = 0;

 protected:
  void OnCloseScene() override { ++closes; }
};

class BackKey : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // A scene with nothing but a dialogs manager, so each test adds the scene controller whose
    // back key handling it wants to see.
    engine.Scenes().Register("Back", [](kiln::Scene& scene) {
      scene.CreateObject("Dialogs")->AddComponent<DialogsManager>()->dialogsPoolItems =
          Corvane::Dialogs::DialogTemplates::All();
    });
    engine.Scenes().LoadScene("Back", kiln::LoadSceneMode::Additive);
    auto* jobs = Corvane::Utils::Jobs::JobManager::Instance();
    // Waits until the loading queue has neither a waiting nor a running job, for at most 300
    // frames, so that a stuck job cannot hang the test.
    for (int i = 0; i < 300 && (jobs->QueuedCount("LoadingGameScene") > 0 || jobs->CurrentJob("LoadingGameScene")); ++i)
      Frames(1);
    // The flag is static and may still be true from an earlier test; the tests here start from a
    // screen that is not ready.
    ScreensRouter::IsScreenReady = false;
  }
  void Back() {
    // The key is handled while frames run, so the tap alone changes nothing; three frames let the
    // press be seen and passed on.
    kiln::Input::TapKey(kiln::KeyCode::Escape);
    Frames(3);
  }
  bool DialogUp() { return DialogsManager::Instance()->HasActiveDialog(); }
};

TEST_F(BackKey, InTheIntroSceneItDoesNothingNotEvenCloseADialog) {
  kiln::GameObject::Create("Intro")->AddComponent<IntroSceneController>();
  DialogsManager::Instance()->ShowDialog(DialogType::Exit);
  Frames(60);
  // Without this check the test could pass on a dialog that had not opened.
  ASSERT_TRUE(DialogUp());
  Back();
  EXPECT_TRUE(DialogUp());
}

TEST_F(BackKey, ItClosesTheTopDialogFirstAndReachesTheSceneOnlyOnceTheScreenIsReady) {
  // Three presses separate the conditions: the first goes to the dialog, the second finds no
  // dialog but a screen that is not ready, and the third reaches the scene. The counter therefore
  // stays 0, 0 and ends at 1.
  auto* scene = kiln::GameObject::Create("Scene")->AddComponent<NotingSceneController>();
  DialogsManager::Instance()->ShowDialog(DialogType::Exit);
  Frames(60);
  Back();
  Frames(60);
  EXPECT_FALSE(DialogUp()) << "the dialog is closed even before the screen is ready";
  EXPECT_EQ(scene->closes, 0);
  Back();
  EXPECT_EQ(scene->closes, 0) << "no dialog, but the loading panel is still up";
  ScreensRouter::IsScreenReady = true;
  Back();
  EXPECT_EQ(scene->closes, 1);
}

// A game screen that notes the back key.
class NotingGameScreen : public Corvane::Screens::Game::GameScreenController {
 public:
  int backs = 0;
  void OnBack() override { ++backs; }
};

class GameSceneBack : public testing_support::GameStartTest {};

TEST_F(GameSceneBack, ABackKeyNoDialogTookGoesToTheCurrentScreen) {
  StartGame();
  // The first level's tutorial message would take the back key first.
  MarkTutorialsDone();
  ASSERT_TRUE(RunToFirstScreen());
  auto* router = ScreensRouter::Instance();
  ASSERT_EQ(router->CurrentScreen().Value(), Screen::Game);
  auto* noting = kiln::GameObject::Create("Noting")->AddComponent<NotingGameScreen>();
  // Swapping the router's entry after the start is enough, because the press is sent to whatever
  // the router holds for the current screen at that moment.
  router->Screens[Screen::Game] = noting;
  kiln::Input::TapKey(kiln::KeyCode::Escape);
  Frames(3);
  EXPECT_EQ(noting->backs, 1);
}

TEST_F(GameSceneBack, TheStartPlacementWaitsForTheReadyScreenWhenTheStartWaitEndsFirst) {
  Corvane::Models::Data::PlayerGameProgress::Instance().SetUnlockedLevelId(
      Corvane::Models::Data::Settings::PlayerSystemSettings::LocaleName(), 3);
  StartGame();
  ASSERT_TRUE(RunUntil([] { return !ScreensRouter::IsNull() && ScreensRouter::Instance()->Screens.size() == 2; }));
  // The panel's fade is what sets the flag; here it is made to lag behind the wait.
  ASSERT_TRUE(RunUntil([] { return ScreensRouter::IsScreenReady; }));
  // Takes the flag back after the real fade has set it, then runs the start step by hand, so its
  // one second wait ends while the screen counts as not ready.
  ScreensRouter::IsScreenReady = false;
  ScreensRouter::Instance()->GameStart();
  engine.RunFor(1.2);
  auto& placements = Corvane::Modules::Placements::Placements::Instance();
  // The count is read after the wait has passed. Had the placement been tried during those 1.2 s
  // it would already be included, and the later check for one more would fail.
  size_t before = placements.ActivatedTypes().size();
  ScreensRouter::IsScreenReady = true;
  Frames(2);
  ASSERT_EQ(placements.ActivatedTypes().size(), before + 1) << "tried as soon as the screen is ready";
  EXPECT_EQ(placements.ActivatedTypes().back(), Corvane::Modules::Placements::PlacementType::MainScreenGameStart);
}

TEST_F(StartUp, DeviceSettingsAndThePauseBroadcast) {
  auto* object = kiln::GameObject::Create("Device");
  auto* device = object->AddComponent<Corvane::Scenes::AppInitializeController>();
  // Set before the first frame runs, since the component hands this value on to the static input
  // setting that is checked below.
  device->multiTouchEnabled = true;
  Frames(1);
  EXPECT_EQ(kiln::Screen::sleepTimeout, kiln::SleepTimeout::kNeverSleep);
  EXPECT_TRUE(kiln::Input::multiTouchEnabled);
  EXPECT_EQ(kiln::Application::targetFrameRate, 60);

  std::vector<bool> heard;
  // The token must stay in scope while the pauses are sent, as it holds the subscription; the
  // handler writes to `heard` by reference.
  auto token = Corvane::Scenes::SystemListener::Instance()->ApplicationPause.Add([&](bool p) { heard.push_back(p); });
  engine.SetApplicationPaused(true);
  engine.SetApplicationPaused(false);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

// Columns: the resource's text (none: no resource); the build text; its number; whether
// an error is logged.
struct BuildCase {
  std::optional<std::string> text;
  std::string build;
  int number;
  bool error;
};
class BuildNumber : public testing_support::EngineTest, public ::testing::WithParamInterface<BuildCase> {
 protected:
  void SetUp() override {
    // The build text is kept in static state, so it is cleared before each case and again
    // afterwards; otherwise one case would read the text of the one before.
    Corvane::Utils::BuildVersion::Reset();
    kiln::Resources::SetRoot(assets.Path().string());
    // The stream is a temporary, so the file is written and closed at the end of this statement,
    // before a test reads it. With no text the file is not created.
    if (GetParam().text) std::ofstream(assets.Path() / "utils_version.txt") << *GetParam().text;
  }
  void TearDown() override {
    kiln::Resources::SetRoot("");
    Corvane::Utils::BuildVersion::Reset();
    EngineTest::TearDown();
  }
  kiln::testing::ScratchDirectory assets;
};

TEST_P(BuildNumber, ReadsTheBuiltInTextAndItsNumber) {
  EXPECT_EQ(Corvane::Utils::BuildVersion::GetBuildVersion(), GetParam().build);
  EXPECT_EQ(Corvane::Utils::BuildVersion::GetIntBuildVersion(), GetParam().number);
  EXPECT_EQ(log.ContainsError("[BuildVersion]"), GetParam().error);
}
// The text is returned as it stands while the number ignores surrounding white space: " 42\n"
// stays whole and gives 42. "12b" is not cut to 12 but gives 0 with an error, whereas a missing
// resource gives "0" and 0 without one.
INSTANTIATE_TEST_SUITE_P(Texts, BuildNumber,
                         ::testing::Values(BuildCase{"1234", "1234", 1234, false},
                                           BuildCase{" 42\n", " 42\n", 42, false},
                                           BuildCase{std::nullopt, "0", 0, false},
                                           BuildCase{"12b", "12b", 0, true},
                                           BuildCase{"", "", 0, true}));

}  // namespace
