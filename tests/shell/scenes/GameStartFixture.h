#pragma once
// A headless start of the game on the test's engine (or on a later engine over the
// same data directory, for a second start): the game's scenes and templates are
// registered, "IntroScene" is loaded and frames run until the first screen is ready.
#include <functional>
#include <string>

#include "data/FirebaseManager.h"
#include "data/settings/GameSettings.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "foundation/SingletonCollector.h"
#include "game/dialogs/TutorialDialogController.h"
#include "game/tutorials/TutorialSetting.h"
#include "shell/GameApplication.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/screens/ScreensRouter.h"
#include "support/EngineFixture.h"

namespace testing_support {

class GameStartTest : public EngineTest {
 protected:
  // Registers and starts the game on `target` (the fixture's engine by default).
  void StartGame(kiln::Engine& target) {
    // What a new process starts with.
    Corvane::Modules::FirebaseServices::FirebaseManager::DependenciesCheckFinished = false;
    Corvane::Screens::ScreensRouter::IsScreenReady = false;
    Corvane::GameApplication::RegisterGame(target);
    Corvane::GameApplication::StartGame(target);
  }
  void StartGame() { StartGame(engine); }

  // Runs frames of 1/60 s on the current engine until the predicate holds; false when
  // `seconds` pass first.
  static bool RunUntil(const std::function<bool()>& done, double seconds = 20) {
    auto& current = kiln::Engine::Current();
    for (int frame = 0; frame < seconds * 60; ++frame) {
      if (done()) return true;
      current.Tick(1.0f / 60);
    }
    return done();
  }

  // The first screen shows and its start routine (1 s after the switch) has run.
  static bool RunToFirstScreen() {
    if (!RunUntil([] { return Corvane::Screens::ScreensRouter::IsScreenReady; })) return false;
    kiln::Engine::Current().RunFor(1.1);
    return true;
  }

  // A real tap on the middle of the component's rectangle, so whatever covers it
  // takes the tap; one frame down, one frame up.
  // Every tutorial overlay and the first level's message as done, for tests of what
  // lies under them (they take the taps and the back key while they show). Run once
  // the game has started, so the store and the language are in place.
  static void MarkTutorialsDone() {
    Corvane::Models::Data::Settings::GameSettings::Instance().PlayerSystemSettings.SetLevelMessageTutorialShown(0, true);
    for (int t = 1; t <= static_cast<int>(Corvane::Tutorials::TutorialType::DideraReminder); ++t)
      Corvane::Tutorials::TutorialSetting::SetActivity(static_cast<Corvane::Tutorials::TutorialType>(t), false);
  }
  void TapMiddle(kiln::Component& component) {
    auto* rect = component.GetGameObject().GetComponent<kiln::RectTransform>();
    ASSERT_NE(rect, nullptr);
    kiln::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const kiln::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    kiln::Input::PointerDown(middle);
    Tick(1.0f / 60);
    kiln::Input::PointerUp(middle);
    Tick(1.0f / 60);
  }
  // The first level opens with its tutorial message over the board; a tap in its
  // middle closes it, as a player's does. False when it neither shows nor closes.
  bool CloseFirstLevelMessage() {
    using Corvane::Dialogs::DialogsManager;
    using Corvane::Dialogs::TutorialDialogController;
    if (!RunUntil([] { return DialogsManager::Instance()->IsActiveDialog<TutorialDialogController>(); }, 10))
      return false;
    engine.RunFor(1);  // its show animation
    if (auto* message = kiln::FindObjectOfType<TutorialDialogController>()) TapMiddle(*message);
    return RunUntil([] { return !DialogsManager::Instance()->IsActiveDialog<TutorialDialogController>(); }, 3);
  }

  // What a process exit leaves: the preferences saved, the scenes and services gone.
  static void ShutDown() {
    kiln::PlayerPrefs::Save();
    Corvane::Models::Data::Settings::GameSettings::ReleaseInstance();
    Corvane::Utils::Singletons::SingletonCollector::ReleaseAllSingletons();
    kiln::Engine::Current().Scenes().UnloadAll();
    kiln::Engine::Current().FlushDestroys();
  }
};

}  // namespace testing_support
