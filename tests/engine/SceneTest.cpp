/*
 * Checks loading, held activation, unloading and objects that outlive their scene. The fixture
 * registers two builders, "Intro" making one Marker and "Game" making two, and tests load them by
 * name and count Marker components to see what is alive.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "support/EngineFixture.h"

using testing_support::EngineTest;

namespace {

class Marker : public kiln::Component {
 public:
  int configured = 0;
  // Starts at -1, so an Awake that never ran differs from one that saw the default 0.
  int seenInAwake = -1;
  static inline int destroyed = 0;

 protected:
  void Awake() override { seenInAwake = configured; }
  void OnDestroy() override { ++destroyed; }
};

class Scenes : public EngineTest {
 protected:
  Scenes() {
    // The counter is static and would otherwise carry over from an earlier test.
    Marker::destroyed = 0;
    // The field is set after AddComponent returns, so Awake has to wait until the builder is done.
    engine.Scenes().Register("Intro", [](kiln::Scene& s) { s.CreateObject("intro")->AddComponent<Marker>()->configured = 1; });
    engine.Scenes().Register("Game", [](kiln::Scene& s) {
      auto* root = s.CreateObject("game");
      root->AddComponent<Marker>()->configured = 2;
      kiln::GameObject::Create("child", &root->GetTransform())->AddComponent<Marker>()->configured = 3;
    });
  }
};

TEST_F(Scenes, BuilderFieldsAreSetBeforeAwake) {
  engine.Scenes().LoadScene("Game");
  auto all = kiln::FindObjectsOfType<Marker>();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->seenInAwake, 2);
  EXPECT_EQ(all[1]->seenInAwake, 3);
}

TEST_F(Scenes, HeldActivationStopsAtNineTenthsUntilAllowed) {
  engine.Scenes().LoadScene("Intro");
  auto op = engine.Scenes().LoadSceneAsync("Game", kiln::LoadSceneMode::Additive);
  op->SetAllowSceneActivation(false);
  // Ten frames are more than the load needs; progress must stay at 0.9 and the scene must not be
  // findable while activation is held.
  Frames(10);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_EQ(engine.Scenes().GetSceneByName("Game"), nullptr);
  op->SetAllowSceneActivation(true);
  Frames(1);
  EXPECT_TRUE(op->IsDone());
  ASSERT_NE(engine.Scenes().GetSceneByName("Game"), nullptr);
  EXPECT_NE(engine.Scenes().GetSceneByName("Intro"), nullptr);  // additive keeps it
  // One Marker from Intro and two from Game.
  EXPECT_EQ(kiln::FindObjectsOfType<Marker>().size(), 3u);
}

TEST_F(Scenes, UnloadDestroysTheSceneButKeepsObjectsMarkedToSurvive) {
  engine.Scenes().LoadScene("Intro");
  auto* kept = engine.Scenes().GetSceneByName("Intro")->CreateObject("kept");
  kept->AddComponent<Marker>();
  kiln::DontDestroyOnLoad(*kept);
  auto op = engine.Scenes().UnloadSceneAsync("Intro");
  Frames(1);
  EXPECT_TRUE(op->IsDone());
  EXPECT_EQ(engine.Scenes().GetSceneByName("Intro"), nullptr);
  // Only the Marker of "intro" is destroyed; the one on "kept" has left the scene's fate.
  EXPECT_EQ(Marker::destroyed, 1);
  ASSERT_EQ(kiln::FindObjectsOfType<Marker>().size(), 1u);
  EXPECT_EQ(kiln::FindObjectOfType<Marker>()->Name(), "kept");

  // A single-mode load replaces the loaded scenes, not the kept objects.
  engine.Scenes().LoadScene("Game");
  Frames(1);
  // The kept Marker plus the two that Game builds.
  EXPECT_EQ(kiln::FindObjectsOfType<Marker>().size(), 3u);
}

TEST_F(Scenes, UnknownSceneIsAnErrorNotACrash) {
  EXPECT_EQ(engine.Scenes().LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_TRUE(log.ContainsError("Nowhere"));
}

}  // namespace
