/*
 * Starts the complete game headlessly and checks what a start leaves behind: the screen shown, the
 * stored counters, the order of analytics operations and the placements tried. A test may first
 * write preferences or progress, then calls StartGame and runs frames until the router reports a
 * ready screen. The assertions then read the game's singletons and the preference store, so they
 * depend on that start having finished. Starting twice in one test needs ShutDown between the two,
 * because the singletons outlive an engine's scenes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "analytics/segmentation/Segment.h"
#include "commerce/placements/Placements.h"
#include "data/PlayerGameProgress.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/effects/VfxPool.h"
#include "foundation/localization/Localization.h"
#include "game/GameScreenTemplate.h"
#include "online/CloudSaveManager.h"
#include "shell/mainscreen/MainScreenController.h"
#include "shell/effects/VfxTemplates.h"
#include "shell/scenes/GameSceneController.h"
#include "shell/scenes/GameStartFixture.h"
#include "shell/screens/ScreensRouter.h"

namespace {

using Corvane::Modules::Analytics::AnalyticsController;
using Corvane::Modules::Placements::PlacementType;
using Corvane::Modules::Placements::Placements;
using Corvane::Scenes::GameSceneController;
using Corvane::Screens::MainScreenPanel;
using Corvane::Screens::Screen;
using Corvane::Screens::ScreensRouter;

class GameStart : public testing_support::GameStartTest {};

// Copies the operation names in the order they were tracked, so a test can compare order as well
// as presence.
std::vector<std::string> Operations() {
  std::vector<std::string> out;
  for (const auto& e : AnalyticsController::Instance()->TrackedEvents()) out.push_back(e.Operation);
  return out;
}

TEST_F(GameStart, FirstInstallReachesTheGameScreenAndStoresTheRunsCounters) {
  StartGame();
  ASSERT_TRUE(RunToFirstScreen());

  auto* router = ScreensRouter::Instance();
  EXPECT_EQ(router->CurrentScreen().Value(), Screen::Game);
  ASSERT_EQ(router->Screens.size(), 2u);
  EXPECT_TRUE(router->Screens[Screen::Game]->GetGameObject().ActiveInHierarchy());
  EXPECT_FALSE(router->Screens[Screen::Main]->GetGameObject().ActiveSelf());
  EXPECT_EQ(engine.Scenes().GetSceneByName("IntroScene"), nullptr) << "the intro is unloaded";

  // The default of -1 keeps a missing key apart from a stored number, so a counter that was not
  // written fails here.
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_SessionNumber", -1), 1);
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_CurrentDictionaryVersionen", -1), 3);
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_CurrentDictionaryVersionpt", -1), 1);
  for (const char* code : {"ru", "de", "fr", "es", "it"})
    EXPECT_FALSE(kiln::PlayerPrefs::HasKey(std::string("_CurrentDictionaryVersion") + code)) << code;

  // The start step in its order, then the first switch.
  std::vector<std::string> expected = {"TrackNewInstall",        "TrackRetention",
                                       "TrackABSegmentKeywords", "SubscribeTrackAbSegment",
                                       "TrackNotificationAuthorizeState", "TrackScreen"};
  std::vector<std::string> operations = Operations();
  // Dialog events are taken out first, so a dialog shown during the start cannot shift the
  // sequence being compared.
  std::erase_if(operations, [](const std::string& op) { return op == "TrackShowDialog"; });
  // This must be an ASSERT: the next line builds a range of expected.size() elements, which would
  // run past the end of a shorter list.
  ASSERT_GE(operations.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(operations.begin(), operations.begin() + expected.size()), expected);
  EXPECT_EQ(Corvane::Modules::Segmentation::Segment::Instance().UpdateSegmentsCalls(), 1);
  EXPECT_EQ(Corvane::Modules::CloudSave::CloudSaveManager::Instance().ReadRequestCount(), 1u);
  EXPECT_TRUE(Placements::Instance().ActivatedTypes().empty()) << "no start placement on the game screen";
}

TEST_F(GameStart, AFirstStartReadsTheTextsOfItsLanguageAlone) {
  StartGame();
  ASSERT_TRUE(RunToFirstScreen());
  auto* localization = Extensions::Localization::Localization::Instance();
  ASSERT_NE(localization, nullptr);
  ASSERT_NE(localization->settings, nullptr);
  ASSERT_GE(localization->settings->languageItems.size(), 7u);
  // Two booleans are compared, so the loop fails both when the English table was not tried and
  // when another language's table was.
  for (const auto& source : localization->settings->languageItems)
    EXPECT_EQ(source.tableTried, source.lang == Extensions::Localization::SystemLanguage::English)
        << kiln::EnumName(source.lang);
}

TEST_F(GameStart, TheLoadingPanelFadesForOneSecondBeforeTheScreenIsReady) {
  StartGame();
  // The predicate runs from the first frame, when the router may not exist yet. IsNull therefore
  // has to come first, and the screen count comes before the question which screen is current.
  ASSERT_TRUE(RunUntil([] {
    return !ScreensRouter::IsNull() && ScreensRouter::Instance()->Screens.size() == 2 &&
           ScreensRouter::Instance()->CurrentScreen().Value() == Screen::Game;
  }));
  double switched = engine.time;
  auto* loading = kiln::FindObjectOfType<GameSceneController>()->loadingScreen.Get();
  ASSERT_NE(loading, nullptr);
  EXPECT_FALSE(ScreensRouter::IsScreenReady);
  ASSERT_TRUE(RunUntil([] { return ScreensRouter::IsScreenReady; }));
  // The tolerance is two and a half frames, about 0.042 s, because both moments are seen only at
  // frame borders: 0.97 s passes, 0.90 s does not.
  EXPECT_NEAR(engine.time - switched, 1.0, 2.5 / 60);
  EXPECT_FALSE(kiln::FindObjectOfType<GameSceneController>()->loadingScreen.Get()->GetGameObject().ActiveSelf());
}

TEST_F(GameStart, ASecondStartCountsTheSecondSession) {
  StartGame();
  ASSERT_TRUE(RunToFirstScreen());
  // Saves the preferences and drops the singletons; without it the second start would meet the
  // first run's services and their recorded events.
  ShutDown();
  {
    // The second engine opens the same data directory, so it finds the stored session number 1 and
    // counts on to 2. The block destroys this engine before the fixture's own teardown.
    kiln::Engine second;
    second.OpenStorage(dataDir.Path().string());
    StartGame(second);
    ASSERT_TRUE(RunToFirstScreen());
    EXPECT_EQ(kiln::PlayerPrefs::GetInt("_SessionNumber", -1), 2);
    EXPECT_EQ(kiln::PlayerPrefs::GetInt("_CurrentDictionaryVersionen", -1), 3);
    std::vector<std::string> operations = Operations();
    EXPECT_EQ(std::count(operations.begin(), operations.end(), "TrackNewInstall"), 0);
    ShutDown();
  }
}

TEST_F(GameStart, AReturningPlayerStartsOnTheMainMenuAndTheStartPlacementIsTriedOnceReady) {
  // Both values have to be stored before StartGame, as the start works from them: session 4
  // becomes 5 in the last check.
  kiln::PlayerPrefs::SetInt("_SessionNumber", 4);
  Corvane::Models::Data::PlayerGameProgress::Instance().SetUnlockedLevelId(
      Corvane::Models::Data::Settings::PlayerSystemSettings::LocaleName(), 7);
  StartGame();
  ASSERT_TRUE(RunToFirstScreen());

  auto* router = ScreensRouter::Instance();
  EXPECT_EQ(router->CurrentScreen().Value(), Screen::Main);
  auto* main = dynamic_cast<Corvane::Screens::Main::MainScreenController*>(router->Screens[Screen::Main].Get());
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(main->RequestedPanel(), MainScreenPanel::MainMenu);
  // Comparing the whole list also proves that the placement was tried once and that no other type
  // was activated.
  EXPECT_EQ(Placements::Instance().ActivatedTypes(), std::vector<PlacementType>{PlacementType::MainScreenGameStart});
  EXPECT_EQ(kiln::PlayerPrefs::GetInt("_SessionNumber", -1), 5);
}

// The effect pool is a singleton: the reward flight and the hint and mechanic effects
// must share the game scene's one pool, or the second pool is dropped as a duplicate
// and its effects (coins flying to the counter) never play.
TEST_F(GameStart, TheGameSceneHasOneEffectPoolWithTheRewardFlightAndTheHintEffects) {
  StartGame();
  ASSERT_TRUE(RunToFirstScreen());
  const auto pools = kiln::FindObjectsOfType<Corvane::Views::VFX::VfxPool>();
  ASSERT_EQ(pools.size(), 1u);
  auto& prefabs = kiln::Engine::Current().Prefabs();
  const auto& items = pools.front()->vfxPoolItems;
  for (const char* path : {Corvane::Views::VFX::VfxTemplates::kCollectItemsPath,
                           Corvane::Screens::Game::GameScreenTemplate::kLightningPath}) {
    kiln::Prefab* prefab = prefabs.Load(path);
    ASSERT_NE(prefab, nullptr) << path;
    // Compares prefab pointers, so the pool must hold the very object the registry returns for the
    // path, not an equal copy.
    EXPECT_NE(std::find(items.begin(), items.end(), prefab), items.end()) << path;
  }
}

}  // namespace
