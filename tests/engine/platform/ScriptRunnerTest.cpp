/*
 * Plays short scripts through the runner against a headless UI scene and checks what the scene
 * received. Play parses the text, hands the commands to a new runner and then alternates one
 * runner step with one frame until the script ends. What the runner reported is kept in lastError
 * and quit, which the tests read afterwards. UI calls are collected in the fixture's events, so
 * the order of pointer events can be compared as plain strings.
 */
#include "engine/platform/ScriptRunner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Json.h"
#include "engine/platform/WordSpelling.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/UiFixture.h"

namespace {

using kiln::ScriptRunner;
using kiln::Vector2;

// Scripts run against the headless UI scene, one runner step before each frame;
// reference units are screen pixels here.
class ScriptRunnerTest : public ui_testing::UiTest {
 protected:
  // Runs the script to its end (or a frame kLimit); false when it failed.
  bool Play(const std::string& text, ScriptRunner::Host host = {}) {
    std::vector<kiln::ScriptCommand> commands;
    std::string error;
    EXPECT_TRUE(kiln::Script::Parse(text, commands, error)) << error;
    ScriptRunner runner(std::move(commands), std::move(host));
    // 2000 steps of 1/60 s are about 33 s of script time, so a script that never finishes ends the
    // loop instead of hanging the test.
    for (int i = 0; i < 2000 && !runner.Finished(); ++i) {
      runner.BeforeFrame(1.0f / 60);
      // The step that finds the script finished runs no frame, which is why the drag test below
      // can count exactly one frame per pointer sample.
      if (!runner.Finished()) Frames(1);
    }
    lastError = runner.Error();
    quit = runner.QuitAsked();
    return !runner.Failed();
  }
  std::string lastError;
  bool quit = false;
};

TEST_F(ScriptRunnerTest, ATapClicksWhatIsUnderIt) {
  MakeImage("Play", {540, 300}, {300, 120});
  ASSERT_TRUE(Play("tap 540 300\n"));
  EXPECT_EQ(events.calls, (std::vector<std::string>{"Play:enter", "Play:down", "Play:up", "Play:click", "Play:exit"}));
}

TEST_F(ScriptRunnerTest, ADragMovesInSmallStepsFromPressToRelease) {
  MakeImage("Wheel", {540, 500}, {600, 600});
  long long before = engine.frameCount;
  ASSERT_TRUE(Play("drag 300 500 780 500\n"));
  // 480 px at 20 px a sample: a press, 24 moves and a release, one frame each.
  EXPECT_EQ(engine.frameCount - before, 26);
  EXPECT_EQ(events.calls.front(), "Wheel:enter");
  // One of the 24 moves may pass without a drag call, hence 23 as the lower bound.
  EXPECT_GE(std::count(events.calls.begin(), events.calls.end(), "Wheel:drag"), 23);
  EXPECT_EQ(events.calls[events.calls.size() - 2], "Wheel:end");
}

TEST_F(ScriptRunnerTest, AWaitLetsItsTimePass) {
  double before = engine.unscaledTime;
  ASSERT_TRUE(Play("wait 0.5\nwait 0\n"));
  EXPECT_NEAR(engine.unscaledTime - before, 0.5, 1.0 / 60);
}

TEST_F(ScriptRunnerTest, SwipeWordDragsThePathTheWheelGives) {
  MakeImage("Wheel", {540, 500}, {600, 600});
  std::string asked;
  // The handler writes to asked by reference. As asked is declared before token, it is destroyed
  // after it.
  auto token = kiln::WordSpelling::Register([&](const std::string& word, kiln::WordPath& path) {
    asked = word;
    if (word == "cat") path.points = {{400, 500}, {540, 640}, {680, 500}};
    else path.error = "no letter " + word.substr(0, 1);
  });
  ASSERT_TRUE(Play("swipe-word cat\n"));
  EXPECT_EQ(asked, "cat");
  EXPECT_NE(std::find(events.calls.begin(), events.calls.end(), "Wheel:end"), events.calls.end());
  // The word is refused on the second line, so the message must count the wait before it.
  EXPECT_FALSE(Play("wait 0.1\nswipe-word dog\ntap 1 1\n"));
  EXPECT_EQ(lastError, "line 2: swipe-word dog: no letter d");
}

TEST_F(ScriptRunnerTest, SwipeWordWithoutAWheelFailsClearly) {
  EXPECT_FALSE(Play("swipe-word cat\n"));
  EXPECT_EQ(lastError, "line 1: swipe-word cat: no letter wheel is on the screen");
}

TEST_F(ScriptRunnerTest, AFailingSwipeWordQuotesAtMostSixtyFourCharactersOfItsWord) {
  // 70 letters go in; the message keeps 64 of them and puts three dots for the other 6.
  EXPECT_FALSE(Play("swipe-word " + std::string(70, 'a') + "\n"));
  EXPECT_EQ(lastError, "line 1: swipe-word " + std::string(64, 'a') + "...: no letter wheel is on the screen");
}

TEST_F(ScriptRunnerTest, ADumpThatFailsWhenFlushedFailsTheCommand) {
  // On Linux /dev/full opens for writing but every write fails as if the disk were full. Buffered
  // output may meet that error only when flushed, so a check made before the flush would report
  // success.
  EXPECT_FALSE(Play("dump-ui /dev/full\n"));
  EXPECT_EQ(lastError, "line 1: dump-ui /dev/full: the file cannot be written");
  EXPECT_FALSE(log.Contains(kiln::LogLevel::Info, "UI tree written"));
}

TEST_F(ScriptRunnerTest, DumpUiWritesTheActiveTreeAndQuitEndsTheScript) {
  MakeImage("Play", {540, 300}, {300, 120});
  auto* rt = kiln::CreateUIObject("Title", &canvas->GetTransform());
  rt->GetGameObject().AddComponent<kiln::RichTextLabel>()->SetText("Level 1");
  MakeImage("Hidden", {10, 10}, {5, 5})->GetGameObject().SetActive(false);
  std::string file = (std::filesystem::path(dataDir.Path()) / "ui.json").string();
  ASSERT_TRUE(Play("dump-ui " + file + "\nquit\ntap 1 1\n"));
  EXPECT_TRUE(quit);
  std::ifstream in(file);
  kiln::Json ui = kiln::Json::parse(in);
  const auto& children = ui["canvases"][0]["children"];
  // Title and Play are counted, while the inactive Hidden is left out.
  ASSERT_EQ(children.size(), 2u);
  EXPECT_EQ(children[0]["name"], "Play");
  // The rect starts at its left edge: centre 540 less half the width of 300 gives 390.
  EXPECT_EQ(children[0]["rect"]["x"], 390);
  EXPECT_EQ(children[0]["rect"]["width"], 300);
  EXPECT_EQ(children[0]["interactable"], true);
  EXPECT_EQ(children[1]["text"], "Level 1");
}

TEST_F(ScriptRunnerTest, AFailedScreenshotStopsTheScriptAtItsLine) {
  ScriptRunner::Host host;
  host.screenshot = [](const std::string&, std::string& why) {
    why = "disk full";
    return false;
  };
  // The host gives only the bare reason; the line number and the quoted command in the message
  // come from the runner.
  EXPECT_FALSE(Play("wait 0\nscreenshot a.png\n", host));
  EXPECT_EQ(lastError, "line 2: screenshot a.png: disk full");
}

}  // namespace
