#pragma once
// A fresh headless engine per test: its files in a scratch data directory, a manual
// wall clock, a seeded random generator, the log captured and kept off stderr, and
// fresh singletons. The scene is torn down in TearDown, while the test's own members
// (recorders the components write to) still live.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/WallClock.h"
#include "support/ScratchDirectory.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;
  void TearDown() override;

  // Runs frames of 1/60 s.
  void Frames(int n) { engine.RunFrames(n); }
  void Tick(float dt) { engine.Tick(dt); }

  kiln::testing::ScratchDirectory dataDir;
  kiln::ManualWallClock clock;
  kiln::LogCapture log;
  kiln::Engine engine;
};

// Lists what was raised, in order.
struct Recorder {
  std::vector<std::string> calls;
  void operator()(std::string s) { calls.push_back(std::move(s)); }
  void Clear() { calls.clear(); }
};

}  // namespace testing_support
