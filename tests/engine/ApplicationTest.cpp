/*
 * Checks process-wide engine state: where the data directory is resolved from, the platform facts,
 * network reachability and the screen metrics. All of it is static and outlives a single test, so
 * tests that change it put it back, through the fixture for the environment and data path and by
 * hand for the rest.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Application.h"
#include "engine/Screen.h"
#include "support/ScratchDirectory.h"

using kiln::Application;
namespace fs = std::filesystem;

namespace {

// Saves and restores the variables the data directory is resolved from.
class ApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"RUNELEAF_DATA", "XDG_DATA_HOME", "HOME"}) {
      const char* v = std::getenv(name);
      // The text is copied because a later setenv may invalidate the pointer from getenv. The
      // optional keeps an unset variable apart from an empty one, so that TearDown can unset it
      // again.
      saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    }
    Application::SetDataPath("");
  }
  void TearDown() override {
    for (auto& [name, value] : saved_) {
      if (value) setenv(name.c_str(), value->c_str(), 1);
      else unsetenv(name.c_str());
    }
    Application::SetDataPath("");
  }
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
  kiln::testing::ScratchDirectory dir_;
  // Refers into dir_, so it must be declared after it.
  const fs::path& root_ = dir_.Path();
};

// The sources are added from weakest to strongest and the earlier ones stay set, so each new
// result also proves precedence. HOME and XDG_DATA_HOME get an application subdirectory, while
// RUNELEAF_DATA and the command line name the directory itself.
TEST_F(ApplicationTest, DataDirectoryResolutionOrder) {
  setenv("HOME", (root_ / "home").c_str(), 1);
  unsetenv("XDG_DATA_HOME");
  unsetenv("RUNELEAF_DATA");
  EXPECT_EQ(fs::path(Application::PersistentDataPath()), root_ / "home/.local/share/runeleaf");

  setenv("XDG_DATA_HOME", (root_ / "xdg").c_str(), 1);
  EXPECT_EQ(fs::path(Application::PersistentDataPath()), root_ / "xdg/runeleaf");

  setenv("RUNELEAF_DATA", (root_ / "env").c_str(), 1);
  EXPECT_EQ(fs::path(Application::PersistentDataPath()), root_ / "env");

  const std::string arg = (root_ / "arg").string();
  // The option is found behind an unrelated flag, with its value as the next argument. The joined
  // form below must work too, and replaces this path.
  const char* argv[] = {"runeleaf", "--headless", "--data-dir", arg.c_str()};
  Application::Configure(4, argv);
  EXPECT_EQ(fs::path(Application::PersistentDataPath()), root_ / "arg");

  const std::string joined = "--data-dir=" + (root_ / "joined").string();
  const char* argv2[] = {"runeleaf", joined.c_str()};
  Application::Configure(2, argv2);
  EXPECT_EQ(fs::path(Application::PersistentDataPath()), root_ / "joined");
}

TEST_F(ApplicationTest, DataDirectoryIsCreatedOnFirstUse) {
  Application::SetDataPath((root_ / "a" / "b").string());
  // Setting the path touches nothing on disk. Only asking for it creates the directory, missing
  // parents included.
  EXPECT_FALSE(fs::exists(root_ / "a"));
  EXPECT_TRUE(fs::is_directory(Application::PersistentDataPath()));
}

TEST(Application, PlatformFacts) {
  EXPECT_EQ(Application::Platform(), "Linux");
  EXPECT_FALSE(Application::IsEditor());
}

TEST(Application, ReachabilityIsSettable) {
  // Expects the start value, so any other test that changes reachability has to restore it, as
  // this one does.
  EXPECT_EQ(Application::InternetReachability(), kiln::NetworkReachability::ReachableViaLocalAreaNetwork);
  Application::SetInternetReachability(kiln::NetworkReachability::NotReachable);
  EXPECT_EQ(Application::InternetReachability(), kiln::NetworkReachability::NotReachable);
  Application::SetInternetReachability(kiln::NetworkReachability::ReachableViaLocalAreaNetwork);
  EXPECT_EQ(static_cast<int>(kiln::NetworkReachability::ReachableViaCarrierDataNetwork), 1);
}

TEST(Screen, DefaultsAndSetters) {
  EXPECT_EQ(kiln::Screen::Width(), 1080);
  EXPECT_EQ(kiln::Screen::Height(), 1920);
  EXPECT_EQ(kiln::Screen::Dpi(), 0.0f);
  EXPECT_EQ(kiln::Screen::SafeArea(), (kiln::Rect{0, 0, 1080, 1920}));
  // A safe area set by hand lasts only until the next Set, which resets it to the full new screen.
  kiln::Screen::SetSafeArea({0, 50, 1080, 1800});
  EXPECT_EQ(kiln::Screen::SafeArea(), (kiln::Rect{0, 50, 1080, 1800}));
  kiln::Screen::Set(720, 1280, 320);
  EXPECT_EQ(kiln::Screen::Width(), 720);
  EXPECT_EQ(kiln::Screen::Dpi(), 320.0f);
  EXPECT_EQ(kiln::Screen::SafeArea(), (kiln::Rect{0, 0, 720, 1280}));  // full new screen
  // Restores the start size and density, and with them the full safe area.
  kiln::Screen::Set(1080, 1920, 0);
}

}  // namespace
