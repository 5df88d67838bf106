#pragma once
// A fresh headless engine per test, with the log captured and kept off stderr.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"

namespace testing_support {

class EngineTest : public ::testing::Test {
 protected:
  EngineTest() { kiln::Log::SetEcho(false); }
  ~EngineTest() override { kiln::Log::SetEcho(true); }

  // Runs frames of 1/60 s.
  void Frames(int n) { engine.RunFrames(n); }
  void Tick(float dt) { engine.Tick(dt); }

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
