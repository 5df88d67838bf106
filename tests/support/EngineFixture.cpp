/*
 * Sets up and undoes the global state around a test's engine: log echo, wall clock, random seed
 * and storage.
 */
#include "support/EngineFixture.h"

#include "engine/Random.h"
#include "foundation/SingletonCollector.h"
#include "support/GameScene.h"

namespace testing_support {

using Corvane::Utils::Singletons::SingletonCollector;

EngineTest::EngineTest() {
  kiln::Log::SetEcho(false);
  kiln::WallClock::Bind(&clock);
  kiln::Random::Seed(20261227);
  engine.OpenStorage(dataDir.Path().string());
}

void EngineTest::TearDown() {
  GameScene::ReleaseSharedState();
  engine.Scenes().UnloadAll();
  engine.FlushDestroys();
}

EngineTest::~EngineTest() {
  // Retired singletons are freed only after TearDown has unloaded the scenes and flushed the
  // destroyed objects.
  SingletonCollector::FreeRetired();
  kiln::WallClock::Bind(nullptr);
  kiln::Log::SetEcho(true);
}

}  // namespace testing_support
