#pragma once
// A preferences file in a fresh directory bound as the engine's store, a manual
// wall clock bound as the engine's clock, and a log capture; both bindings are
// undone after the test.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/WallClock.h"
#include "support/ScratchDirectory.h"

namespace kiln::testing {

class PrefsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    PlayerPrefs::Bind(&store_);
    WallClock::Bind(&clock_);
  }
  void TearDown() override {
    PlayerPrefs::Bind(nullptr);
    WallClock::Bind(nullptr);
  }
  std::filesystem::path File() const { return dir_ / "prefs.sqlite3"; }

  ScratchDirectory dir_;
  PrefsStore store_{dir_ / "prefs.sqlite3"};
  ManualWallClock clock_;
  LogCapture log_;
};

}  // namespace kiln::testing
