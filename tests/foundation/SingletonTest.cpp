/*
 * Exercises three kinds of single-instance class: a scene component, a plain object, and a
 * localization component that stays out of the shared registry. Instance() creates the object on
 * demand and runs its start-up hook, while IsNull() asks without creating anything. The first two
 * kinds enrol in SingletonCollector, which can release them together apart from those it is told
 * to keep. Tests run a frame after a scene object is destroyed or released before they search the
 * scene again.
 */
#include <gtest/gtest.h>

#include "foundation/KilnSingleton.h"
#include "foundation/Singleton.h"
#include "foundation/localization/KilnSingleton.h"
#include "support/EngineFixture.h"

using Corvane::Utils::Singletons::ISingleton;
using Corvane::Utils::Singletons::KilnSingleton;
using Corvane::Utils::Singletons::Singleton;
using Corvane::Utils::Singletons::SingletonCollector;

namespace probe::services {

class SceneService : public KilnSingleton<SceneService> {
 public:
  int initialized = 0;
  // Static, so it counts across instances and would also catch an Initialize on a duplicate that
  // has since been destroyed.
  static inline int initializeCalls = 0;

 protected:
  void Initialize() override {
    ++initialized;
    ++initializeCalls;
  }
};

class PlainService : public Singleton<PlainService> {
  // The base class constructs the object and needs the private constructor, which keeps other code
  // from making a second one.
  friend class Singleton<PlainService>;
  PlainService() = default;

 public:
  int initialized = 0;

 protected:
  void Initialize() override { ++initialized; }
};

// Requests its own instance while that instance is still being initialized. Such a cycle must end
// in an exception, not in endless recursion.
class SelfAsking : public Singleton<SelfAsking> {
  friend class Singleton<SelfAsking>;
  SelfAsking() = default;

 protected:
  void Initialize() override { Instance(); }
};

class Words : public Extensions::Localization::KilnSingleton<Words> {
 public:
  int awakened = 0;

 protected:
  void OnAwake() override { ++awakened; }
};

}  // namespace probe::services

namespace {
using namespace probe::services;

class Singletons : public testing_support::EngineTest {
 protected:
  // The counter outlives a single test, so it starts from zero here.
  Singletons() { SceneService::initializeCalls = 0; }
};

TEST_F(Singletons, SceneSingletonIsCreatedOnDemandNamedAndEnrolledOnce) {
  EXPECT_TRUE(SceneService::IsNull());
  EXPECT_TRUE(kiln::FindObjectsOfType<SceneService>().empty());  // IsNull created nothing
  SceneService* s = SceneService::Instance();
  ASSERT_NE(s, nullptr);
  // The name is the prefix followed by the qualified class name, with dots in place of the double
  // colons.
  EXPECT_EQ(s->GetGameObject().Name(), "(singleton) probe.services.SceneService");
  EXPECT_EQ(s->initialized, 1);
  EXPECT_EQ(SceneService::Instance(), s);
  auto all = SingletonCollector::Singletons();
  // The registry holds interface pointers, hence the cast. A count of one shows that the second
  // Instance() call did not enrol the object again.
  EXPECT_EQ(std::count(all.begin(), all.end(), static_cast<ISingleton*>(s)), 1);
}

TEST_F(Singletons, SecondComponentInTheSceneDestroysItsObjectWithoutInitializing) {
  engine.Scenes().Register("S", [](kiln::Scene& scene) {
    scene.CreateObject("first")->AddComponent<SceneService>();
    scene.CreateObject("second")->AddComponent<SceneService>();
  });
  engine.Scenes().LoadScene("S");
  // Lets the duplicate's destruction take effect. The component added first must be the one left.
  Frames(1);
  auto all = kiln::FindObjectsOfType<SceneService>();
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->GetGameObject().Name(), "first");
  EXPECT_EQ(SceneService::initializeCalls, 1);
}

TEST_F(Singletons, DestroyedInstanceIsNullAndReplacedAndLeavesTheRegistry) {
  SceneService* first = SceneService::Instance();
  // Taken while the object is alive, because the registry is searched by interface pointer after
  // the object is gone.
  auto* asInterface = static_cast<ISingleton*>(first);
  kiln::Destroy(&first->GetGameObject());
  Frames(1);
  EXPECT_TRUE(SceneService::IsNull());
  EXPECT_FALSE(SingletonCollector::Contains(asInterface));
  SceneService* second = SceneService::Instance();
  EXPECT_FALSE(SceneService::IsNull());
  EXPECT_EQ(second->initialized, 1);
}

TEST_F(Singletons, ReleaseAllKeepsWhatItIsToldToKeep) {
  SceneService* scene = SceneService::Instance();
  PlainService& plain = PlainService::Instance();
  SingletonCollector::ReleaseAllSingletons({scene});
  EXPECT_TRUE(PlainService::IsNull());
  EXPECT_FALSE(SceneService::IsNull());  // kept, and no longer tracked
  EXPECT_TRUE(SingletonCollector::Singletons().empty());
  Frames(1);
  EXPECT_FALSE(SceneService::IsNull());
  EXPECT_NE(&PlainService::Instance(), &plain);
}

TEST_F(Singletons, ReleaseAllWithNothingToKeepReleasesEverything) {
  SceneService::Instance();
  PlainService::Instance();
  SingletonCollector::ReleaseAllSingletons();
  EXPECT_TRUE(SingletonCollector::Singletons().empty());
  EXPECT_TRUE(PlainService::IsNull());
  EXPECT_TRUE(SceneService::IsNull());
  // IsNull() is already true right after the release, but the component is looked for in the scene
  // only once a frame has run.
  Frames(1);
  EXPECT_TRUE(kiln::FindObjectsOfType<SceneService>().empty());
}

TEST_F(Singletons, PlainSingletonInitializesOnceAndSelfRequestFailsClearly) {
  PlainService& p = PlainService::Instance();
  EXPECT_EQ(p.initialized, 1);
  EXPECT_EQ(&PlainService::Instance(), &p);
  p.Release();
  EXPECT_TRUE(PlainService::IsNull());

  // The failed creation must leave nothing half-built behind: the caller gets the exception, the
  // log gets the message, and IsNull() still holds.
  EXPECT_THROW(SelfAsking::Instance(), std::logic_error);
  EXPECT_TRUE(log.ContainsError("[Singleton] probe.services.SelfAsking.Initialize asked for its own Instance"));
  EXPECT_TRUE(SelfAsking::IsNull());
}

TEST_F(Singletons, LocalizationBaseNamesByClassKeepsAcrossLoadsAndDoesNotEnrol) {
  Words* w = Words::Instance();
  // This base uses a different prefix and the bare class name, without its namespace.
  EXPECT_EQ(w->GetGameObject().Name(), "[Singleton] Words");
  EXPECT_EQ(w->awakened, 1);
  EXPECT_EQ(w->GetGameObject().GetScene(), &engine.Scenes().KeptAcrossLoads());
  EXPECT_TRUE(SingletonCollector::Singletons().empty());
}

}  // namespace
