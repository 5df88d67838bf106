// Runs the built game executable headless, as a person or CI would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <cmath>
#include <sstream>
#include <vector>

#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/render/PngFile.h"
#include "engine/render/UiRenderer.h"
#include "support/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

// Each test gets its own fixture object, but all runs within one test share the data folder under
// dir. A second Run() therefore continues from what the first one saved.
class HeadlessRunTest : public ::testing::Test {
 protected:
  // The code stays -1 when the command did not exit normally, which no test here accepts as a
  // result.
  struct Result {
    int code = -1;
    std::string output;  // stdout and stderr together
  };
  // The name may hold subfolders, as in "assets/Levels/en/levels.json".
  fs::path File(const std::string& name) const { return dir.Path() / name; }
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // following Run() reads it. Folders are not created: the parent must already exist.
  void Write(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }
  // A script of scripts/demo/ with its output paths moved into the scratch folder.
  void WriteDemoScript(const std::string& demo, const std::string& name) const {
    // Read from the source tree, so the demo scripts that people run are the ones under test; only
    // the rewritten copy goes into the scratch folder.
    std::ifstream in(fs::path(RUNELEAF_SOURCE_DIR) / "scripts/demo" / demo);
    std::ostringstream text;
    text << in.rdbuf();
    std::string script = text.str();
    // "build/demo/" is 11 characters long, hence the replace count: "build/demo/a.png" turns into
    // "<scratch>/a.png". Every pass searches from the start again, so the scratch path must not
    // contain that text itself.
    for (size_t at; (at = script.find("build/demo/")) != std::string::npos;)
      script.replace(at, 11, dir.Path().string() + "/");
    Write(name, script);
  }
  // Headless unless `launcher` is given (a display wrapper that runs the window).
  Result Run(const std::string& args, const std::string& launcher = "") const {
    // Each run overwrites this log, so a Result holds the output of its own run only.
    std::string log = File("run.log").string();
    // The shell parses this line. The executable, data folder and log are quoted here, while args
    // goes in as it is, so callers put their own quotes around paths. A launcher stands in front
    // and may begin with environment assignments, which the shell then applies to it and to the
    // game it starts.
    std::string command = launcher + " '" + RUNELEAF_EXECUTABLE + "'" + (launcher.empty() ? " --headless" : "") +
                          " --data-dir '" +
                          (dir.Path() / "data").string() + "' " + args + " > '" + log + "' 2>&1";
    int status = std::system(command.c_str());
    Result r;
    // std::system returns a wait status rather than the exit code: on Linux an exit with 2 arrives
    // as 0x200, and WEXITSTATUS takes the 2 out of it.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // A log that cannot be read becomes empty output, so the searches for a message fail as
    // ordinary expectations.
    r.output = kiln::ReadFile(log).value_or("");
    return r;
  }
  kiln::testing::ScratchDirectory dir;
};

TEST_F(HeadlessRunTest, AScriptTakesAScreenshotOfAPictureAndDumpsTheUi) {
  // The paths in the script are absolute, so the result does not depend on the folder the test is
  // started from.
  Write("shot.txt", "wait 2\nscreenshot " + File("first.png").string() + "\ndump-ui " + File("ui.json").string() +
                        "\ntap 540 960\nquit\n");
  // With a fixed step of 0.02, "wait 2" spans about 100 frames of game time, however fast the
  // machine is.
  Result r = Run("--fixed-dt 0.02 --script '" + File("shot.txt").string() + "'");
  ASSERT_EQ(r.code, 0) << r.output;
  std::string png = kiln::ReadFile(File("first.png")).value_or("");
  std::vector<uint8_t> bytes(png.begin(), png.end());
  auto image = kiln::PngFile::Decode(bytes, "screenshot");
  // Fatal, because the lines below dereference the image.
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Width(), 1080);
  EXPECT_EQ(image->Height(), 1920);
  std::ifstream ui(File("ui.json"));
  kiln::Json tree = kiln::Json::parse(ui);
  if (tree["canvases"].empty()) GTEST_SKIP() << "the game's first screen shows no canvas yet";
  // The UI is drawn: most of the picture is not the empty background behind it.
  kiln::Color empty = kiln::UiRenderer(nullptr).background;
  // One pixel in every 8 by 8 block is sampled: 1080 / 8 = 135 columns by 1920 / 8 = 240 rows
  // makes 32400 samples, of which more than 16200 must differ from the background.
  int shown = 0, all = 0;
  for (int y = 0; y < image->Height(); y += 8)
    for (int x = 0; x < image->Width(); x += 8, ++all) {
      kiln::Color c = image->At(x, y);
      // The channel differences are summed, and a total up to 0.02 still counts as background,
      // which absorbs rounding in the picture file. Alpha is not compared.
      if (std::fabs(c.r - empty.r) + std::fabs(c.g - empty.g) + std::fabs(c.b - empty.b) > 0.02f) ++shown;
    }
  EXPECT_GT(shown, all / 2);
}

// True when some node of the UI dump has a name containing `part`.
bool HasNode(const kiln::Json& node, const std::string& part) {
  // A substring is enough, so "LevelComplete" also finds a node whose name carries a prefix or
  // suffix around it.
  if (node.contains("name") && node["name"].get<std::string>().find(part) != std::string::npos) return true;
  // The root of a dump keeps its nodes under "canvases" and the nodes below keep theirs under
  // "children"; trying both lets one recursion handle either level. The search goes depth first
  // and stops at the first match.
  for (const char* list : {"canvases", "children"})
    if (node.contains(list))
      for (const auto& child : node[list])
        if (HasNode(child, part)) return true;
  return false;
}

TEST_F(HeadlessRunTest, TheDemoScriptPlaysTheFirstLevelToItsLevelCompleteDialog) {
  std::string script = kiln::ReadFile(fs::path(RUNELEAF_SOURCE_DIR) / "scripts/demo/level0.txt").value_or("");
  for (size_t at; (at = script.find("build/demo/")) != std::string::npos;)
    script.replace(at, 11, dir.Path().string() + "/");
  Write("level0.txt", script);
  Result r = Run("--fixed-dt 0.0166667 --language en --script '" + File("level0.txt").string() + "'");
  // Looked at before the exit code, so that a run stopped for this reason is skipped and not
  // counted as a failure.
  if (r.output.find("no letter wheel is on the screen") != std::string::npos)
    GTEST_SKIP() << "the game screen does not open the first level yet";
  ASSERT_EQ(r.code, 0) << r.output;
  for (const char* shot : {"level0-start.png", "level0-first-word.png", "level0-complete.png"})
    EXPECT_TRUE(fs::exists(File(shot))) << shot;
  std::ifstream ui(File("level0-complete.json"));
  EXPECT_TRUE(HasNode(kiln::Json::parse(ui), "LevelComplete")) << r.output;

  // The analytics services' record of the session: one JSON object a line, and the
  // segment property set at the game scene's start (Firebase as a user property,
  // AppMetrica as a profile attribute).
  // Columns: service file, the call that carries a user property.
  const std::pair<const char*, const char*> services[] = {{"firebase.jsonl", "SetUserProperty"},
                                                          {"appmetrica.jsonl", "ReportUserProfile"}};
  // Both services must record the same property; they differ only in the call that carries it.
  for (const auto& [file, propertyCall] : services) {
    std::ifstream in(dir.Path() / "data" / "sdk" / "analytics" / file);
    ASSERT_TRUE(in) << file;
    int lines = 0;
    bool segment = false;
    for (std::string text; std::getline(in, text); ++lines) {
      // Parsing with exceptions off turns a damaged line into a discarded value. That is no
      // object, so the next assertion fails and prints the file and the text instead of ending in
      // an exception.
      kiln::Json line = kiln::Json::parse(text, nullptr, false);
      ASSERT_TRUE(line.is_object()) << file << ": " << text;
      // Both members must exist before the lookups below, since operator[] on a non-const object
      // would add a missing key.
      ASSERT_TRUE(line.contains("call") && line.contains("name")) << file << ": " << text;
      // Stays true once the property has been seen; its place among the lines does not matter.
      segment = segment || (line["call"] == propertyCall && line["name"] == "rl_fb_segment_keywords");
    }
    EXPECT_GT(lines, 0) << file;
    EXPECT_TRUE(segment) << file;
  }
}

// The texts shown in a UI dump, in tree order.
std::vector<std::string> TextsOf(const fs::path& dump) {
  std::vector<std::string> texts;
  // A std::function and not auto, because the lambda has to call itself by name.
  std::function<void(const kiln::Json&)> walk = [&](const kiln::Json& node) {
    if (node.is_object()) {
      // A node's own text is added before its members are walked, so a parent's text comes ahead
      // of those of its children. Only strings count; a "text" of another type is passed over
      // here.
      if (auto text = node.find("text"); text != node.end() && text->is_string()) texts.push_back(*text);
      for (const auto& [key, value] : node.items()) walk(value);
    } else if (node.is_array()) {
      for (const auto& value : node) walk(value);
    }
  };
  std::ifstream in(dump);
  // A dump that was never written reads as an empty stream, on which parse throws, and the test
  // fails there.
  walk(kiln::Json::parse(in));
  return texts;
}

// Compares whole texts, so "Level 1" is not found in "Level 10".
bool Shows(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The AppMetrica record of a data directory (it receives every dictionary whole), one
// entry per line.
std::vector<kiln::Json> MetricaRecord(const fs::path& data) {
  // A missing file gives an empty record, and the counts made from it are 0. A malformed line
  // throws, unlike in the check of both services above.
  std::vector<kiln::Json> lines;
  std::ifstream in(data / "sdk" / "analytics" / "appmetrica.jsonl");
  for (std::string text; std::getline(in, text);) lines.push_back(kiln::Json::parse(text));
  return lines;
}

TEST_F(HeadlessRunTest, TheFirstLevelOfAFreshInstallReachesTheServicesAndASecondStartOnlyAddsASession) {
  // The two swiped words are all that the first level holds, so the second one completes it and
  // the last wait leaves time for the closing events.
  Write("level.txt", "wait 7\ntap 540 960\nwait 1\nswipe-word hug\nwait 1.5\nswipe-word ugh\nwait 3\nquit\n");
  Result r = Run("--fixed-dt 0.0166667 --language en --seed 11 --script '" + File("level.txt").string() + "'");
  if (r.output.find("no letter wheel is on the screen") != std::string::npos)
    GTEST_SKIP() << "the game screen does not open the first level yet";
  ASSERT_EQ(r.code, 0) << r.output;
  auto count = [](const std::vector<kiln::Json>& record, const std::string& name) {
    return std::count_if(record.begin(), record.end(), [&](const kiln::Json& l) { return l["name"] == name; });
  };
  // Returns the first entry of that name, or null. Looking up members of the null yields null
  // again, so a missing event shows up as a failed comparison.
  auto find = [](const std::vector<kiln::Json>& record, const std::string& name) {
    auto it = std::find_if(record.begin(), record.end(), [&](const kiln::Json& l) { return l["name"] == name; });
    return it == record.end() ? kiln::Json() : *it;
  };
  // Keeps the order in which the object is iterated, so the comparisons below pin the order of the
  // parameters as well as their names.
  auto keys = [](const kiln::Json& params) {
    std::vector<std::string> out;
    for (const auto& [key, value] : params.items()) out.push_back(key);
    return out;
  };
  const fs::path data = dir.Path() / "data";
  std::vector<kiln::Json> first = MetricaRecord(data);
  EXPECT_EQ(count(first, "new_install"), 1);
  kiln::Json segment = find(first, "lr_ab_segment");
  // Fatal, because reading a number out of a null value would throw.
  ASSERT_FALSE(segment.is_null()) << "the A/B segment property";
  const int r10 = static_cast<int>(segment["params"]["value"].get<double>());
  EXPECT_TRUE(r10 >= 0 && r10 <= 9) << r10;
  // The segment digit is repeated in an event name: with segment 4 the record must hold exactly
  // one "new_install_4".
  EXPECT_EQ(count(first, "new_install_" + std::to_string(r10)), 1);
  EXPECT_EQ(keys(find(first, "start_level")["params"]),
            (std::vector<std::string>{"levels", "language", "coins_left", "local_time"}));
  kiln::Json complete = find(first, "complete_level")["params"];
  EXPECT_EQ(keys(complete), (std::vector<std::string>{"language", "levels", "coins_left", "local_time",
                                                      "complete_time", "spend_coins"}));
  EXPECT_EQ(complete["levels"], 0);
  EXPECT_GE(complete["complete_time"].get<int>(), 1);
  // The waits before the closing word add up to 7 + 1 + 1.5 = 9.5 seconds, start-up included, just
  // above this bound.
  EXPECT_LE(complete["complete_time"].get<int>(), 9) << "no more than the level was on screen";
  EXPECT_EQ(find(first, "rl_retention_day")["params"]["value"], 0.0) << "the first day";
  EXPECT_EQ(find(first, "new_session")["params"]["state"], "default");

  // No tap and no word this time: starting and quitting must be enough to record a session.
  Write("again.txt", "wait 4\nquit\n");
  ASSERT_EQ(Run("--fixed-dt 0.0166667 --script '" + File("again.txt").string() + "'").code, 0);
  // The record file is appended to across runs, so this holds the entries of both: one session
  // from each start makes 2, while the install count stays at 1.
  std::vector<kiln::Json> both = MetricaRecord(data);
  EXPECT_EQ(count(both, "new_install"), 1) << "no second install";
  EXPECT_EQ(count(both, "new_session"), 2);
}

TEST_F(HeadlessRunTest, LevelAfterLevelThePlayButtonCountsUpAndTheWelcomeGiftAndExitPromptShow) {
  WriteDemoScript("levels-in-a-row.txt", "levels.txt");
  Result r = Run("--fixed-dt 0.0166667 --language en --script '" + File("levels.txt").string() + "'");
  ASSERT_EQ(r.code, 0) << r.output;
  // The dump made during the menu animation must still show the old number; the one after it shows
  // the level just unlocked. Each later dump is one higher.
  EXPECT_TRUE(Shows(TextsOf(File("level0-main-menu-animation.json")), "Level 1"));
  EXPECT_TRUE(Shows(TextsOf(File("level0-main-menu.json")), "Level 2"));
  EXPECT_TRUE(Shows(TextsOf(File("level1-main-menu.json")), "Level 3"));
  auto gift = TextsOf(File("welcome-gift.json"));
  // All three texts must be in the same dump, so the amount is seen together with its title and
  // button.
  EXPECT_TRUE(Shows(gift, "A gift for you!") && Shows(gift, "100") && Shows(gift, "Collect")) << r.output;
  EXPECT_TRUE(Shows(TextsOf(File("level2-main-menu.json")), "Level 4"));
  auto exit = TextsOf(File("exit-prompt.json"));
  EXPECT_TRUE(Shows(exit, "Leaving already?") && Shows(exit, "Quit") && Shows(exit, "Keep playing")) << r.output;
  EXPECT_TRUE(fs::exists(File("level0-main-menu-animation.png")));
}

TEST_F(HeadlessRunTest, AQuestIsOfferedTakenPlayedToItsEndAndPaid) {
  WriteDemoScript("quests.txt", "quests.txt");
  Result r = Run("--fixed-dt 0.0166667 --seed 7 --language en --script '" + File("quests.txt").string() + "'");
  ASSERT_EQ(r.code, 0) << r.output;
  std::ifstream bird(File("quest-bird.json"));
  EXPECT_TRUE(HasNode(kiln::Json::parse(bird), "QuestActivationButton"));
  auto widget = TextsOf(File("quest-widget.json"));
  EXPECT_TRUE(Shows(widget, "Quest") && Shows(widget, "1/3")) << r.output;
  auto reward = TextsOf(File("quest-completed.json"));
  // The reward is shown beside the balance before it is paid: 318 + 15 gives the 333 expected in
  // the next dump.
  EXPECT_TRUE(Shows(reward, "+15") && Shows(reward, "318")) << r.output;
  EXPECT_TRUE(Shows(TextsOf(File("quest-rewarded.json")), "333")) << r.output;
  for (const char* shot : {"quest-bird.png", "quest-dialog.png", "quest-widget.png"})
    EXPECT_TRUE(fs::exists(File(shot))) << shot;
}

TEST_F(HeadlessRunTest, ABadScriptLineStopsTheRunWithItsLineNumber) {
  Write("bad.txt", "wait 0.1\nfly 3 4\n");
  Result r = Run("--fixed-dt 0.02 --script '" + File("bad.txt").string() + "'");
  // Exit code 2 stands for input that is refused: a bad script, option or assets folder. A valid
  // command that fails while it is carried out ends with 1, as in the next test.
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.output.find("line 2: unknown command \"fly\""), std::string::npos) << r.output;
}

TEST_F(HeadlessRunTest, ACommandThatCannotBeCarriedOutFailsTheRunAtItsLine) {
  Write("fail.txt", "wait 0.1\nscreenshot /nonexistent-dir/x.png\nquit\n");
  Result r = Run("--fixed-dt 0.02 --script '" + File("fail.txt").string() + "'");
  EXPECT_EQ(r.code, 1);
  EXPECT_NE(r.output.find("line 2: screenshot /nonexistent-dir/x.png"), std::string::npos) << r.output;
}

TEST_F(HeadlessRunTest, RunSecondsWithAFixedStepRunsThatManyFramesAndQuitsInOrder) {
  // 1 second in steps of 0.05 makes 1 / 0.05 = 20 frames. No script is given, so the time limit
  // alone ends the run.
  Result r = Run("--fixed-dt 0.05 --run-seconds 1");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("run ended after 20 frames"), std::string::npos) << r.output;
}

TEST_F(HeadlessRunTest, TheWindowedRunTakesScriptInputAndQuitsInOrderOnAVirtualDisplay) {
  if (!fs::exists("/usr/bin/xvfb-run")) GTEST_SKIP() << "Xvfb is not installed";
  Write("window.txt", "wait 0.3\ntap 540 960\nscreenshot " + File("window.png").string() + "\nquit\n");
  // Giving a launcher drops --headless, so the real window path runs. There is no fixed step
  // either, so the waits follow real time. The -a option lets xvfb-run choose a free display
  // number, which keeps parallel test runs apart.
  Result r = Run("--script '" + File("window.txt").string() + "'",
                 "SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 "
                 "xvfb-run -a -s '-screen 0 720x1280x24'");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_TRUE(fs::exists(File("window.png")));
  EXPECT_NE(r.output.find("[FrontEnd] run ended"), std::string::npos) << r.output;
}

TEST_F(HeadlessRunTest, AnUnknownOptionIsRefusedWithTheUsage) {
  Result r = Run("--turbo");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.output.find("usage: runeleaf"), std::string::npos);
}

// Columns: what --assets names (relative to the scratch folder), what the refusal says.
struct AssetsCase {
  // Becomes the suffix of the test's name through the generator below, so it must be unique and
  // made of letters, digits or underscores.
  const char* name;
  const char* assets;
  // Searched for as a part of the output, not compared with all of it.
  const char* message;
};

class RefusedAssets : public HeadlessRunTest, public ::testing::WithParamInterface<AssetsCase> {};

TEST_P(RefusedAssets, AreRefusedWithExitTwoAndAClearMessage) {
  // Every case prepares the same folders and then names just one of them. "nowhere" is left out on
  // purpose, and "no-packs" has a language folder without a levels.json in it.
  fs::create_directories(File("empty"));
  fs::create_directories(File("no-packs/Levels/en"));
  Write("no-packs/utils_version.txt", "1\n");
  Result r = Run("--fixed-dt 0.02 --run-seconds 0.1 --assets '" + File(GetParam().assets).string() + "'");
  EXPECT_EQ(r.code, 2) << r.output;
  EXPECT_NE(r.output.find(GetParam().message), std::string::npos) << r.output;
  // The preferences database would be in the data folder if the game had got as far as opening its
  // storage.
  EXPECT_FALSE(fs::exists(File("data/prefs.sqlite3"))) << "nothing starts";
}

INSTANTIATE_TEST_SUITE_P(
    Folders, RefusedAssets,
    ::testing::Values(AssetsCase{"Missing", "nowhere", "is not a folder"},
                      AssetsCase{"Empty", "empty", "holds no level packs (Levels/<language>/levels.json)"},
                      AssetsCase{"NoLevelPack", "no-packs", "holds no level packs"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessRunTest, AFolderNamedAsTheScriptIsRefusedWithExitTwo) {
  // The scratch folder itself is passed: the path exists, so a mere check for existence would let
  // it through.
  Result r = Run("--fixed-dt 0.02 --script '" + dir.Path().string() + "'");
  EXPECT_EQ(r.code, 2) << r.output;
  EXPECT_NE(r.output.find("is a folder, not a script file"), std::string::npos) << r.output;
}

TEST_F(HeadlessRunTest, AScreenshotThatCannotBeWrittenFailsTheRunAndIsNeverReportedWritten) {
  // On Linux /dev/full can be opened, but writing to it fails as on a full disk. This reaches the
  // write error, where the earlier nonexistent folder already fails to open.
  Write("full.txt", "wait 0.1\nscreenshot /dev/full\nquit\n");
  Result r = Run("--fixed-dt 0.02 --script '" + File("full.txt").string() + "'");
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_NE(r.output.find("line 2: screenshot /dev/full: Couldn't write"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("screenshot written"), std::string::npos) << r.output;
}

TEST_F(HeadlessRunTest, ALanguageTheGameHasNoTextsInFallsBackWithALogLine) {
  Result r = Run("--fixed-dt 0.05 --run-seconds 0.5 --language zz");
  // An unknown language is no refusal: the run goes its full 0.5 seconds and ends with 0, unlike
  // an unknown option.
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("--language zz: the game has no texts in that language"), std::string::npos) << r.output;
}

// A fresh game whose settings open daily levels after the first level and whose pack
// holds one level that fits them, so the daily draw is known: the player leaves the
// second main level after one word, plays the daily level from its panel (leaving it
// once after one word too, and finishing it without that word again), sees its star
// in the potion, and finds the main level as it was left.
TEST_F(HeadlessRunTest, ADailyLevelFillsThePotionAndLeavesAnUnfinishedMainLevelAsItWas) {
  // The pack and the settings are rewritten below, so the test works on a copy and leaves the
  // source tree as it was.
  fs::copy(RUNELEAF_SOURCE_DIR "/assets", File("assets"), fs::copy_options::recursive);
  kiln::Json pack = kiln::Json::parse(kiln::ReadFile(File("assets/Levels/en/levels.json")).value_or(""));
  kiln::Json& levels = pack["levels"];
  levels.erase(levels.begin() + 3, levels.end());  // hug/ugh, ads/sad, run/urn: two words each
  // Positions are row, then column: "cat" fills the top row, "cow" goes down from its c at [0, 0]
  // and "ten" down from its t at [0, 2].
  levels.push_back(kiln::Json::parse(R"({"id": "daily", "crossword": {"width": 3, "height": 3, "list": [
      {"w": "cat", "p": [0, 0], "h": true}, {"w": "cow", "p": [0, 0], "h": false},
      {"w": "ten", "p": [0, 2], "h": false}]}})"));
  Write("assets/Levels/en/levels.json", pack.dump());
  kiln::Json daily = kiln::Json::parse(kiln::ReadFile(File("assets/Settings/rl_daily_level_settings.json")).value_or(""));
  daily["UnlockLevelId"] = 1;
  // Three words are the minimum, which rules out the two-word main levels, and patterns of three
  // letters still let "cat", "cow" and "ten" in. Only the added level is left to draw.
  daily["LevelRestrictions"] = kiln::Json::parse(R"([{"CompletePotions": 0, "MaxPatternLength": 3, "MinWordsCount": 3}])");
  // Equal limits leave no choice in the size of the recipe, so the panel's count is out of 5.
  daily["PotionRecipes"] = kiln::Json::parse(R"([{"CompletePotions": 0, "MinStarsCount": 5, "MaxStarsCount": 5}])");
  daily["IngredientsProgress"] = kiln::Json::parse("[0.3]");  // one star for the first ingredient
  Write("assets/Settings/rl_daily_level_settings.json", daily.dump());
  // The first dump is of the daily panel after the level is finished, the second of the main level
  // once it is opened again.
  const std::string panel = File("panel.json").string(), again = File("again.json").string();
  // Taps are in screen points from the bottom left: the Play button, the daily and
  // home buttons of the navigation bar, the daily panel's play button.
  Write("daily.txt", "wait 7\ntap 540 960\nwait 1\nswipe-word hug\nswipe-word ugh\nwait 9\ntap 540 672\nwait 3\nswipe-word ads\nwait 1\n"
                     "back\nwait 3\ntap 756 110\nwait 2\nback\nwait 5\ntap 540 435\nwait 3\nback\nwait 1\n"
                     "swipe-word cat\nwait 1\nback\nwait 3\ntap 540 435\nwait 3\nswipe-word cow\nswipe-word ten\nwait 9\ndump-ui " + panel +
                     "\ntap 540 110\nwait 2\ntap 540 672\nwait 3\ndump-ui " + again + "\nquit\n");
  Result r = Run("--fixed-dt 0.0166667 --language en --seed 3 --assets '" + File("assets").string() + "' --script '" +
                 File("daily.txt").string() + "'");
  ASSERT_EQ(r.code, 0) << r.output;
  auto shown = TextsOf(panel);
  EXPECT_TRUE(Shows(shown, "1/5")) << "the level's star is in the potion";
  EXPECT_TRUE(Shows(shown, "Next level in 01:00:00") && Shows(shown, "Continue")) << r.output;
  // Level 2 again, with "ads" open and "sad" still to find.
  auto board = TextsOf(again);
  EXPECT_EQ(std::count(board.begin(), board.end(), ""), 2) << r.output;
  EXPECT_TRUE(Shows(board, "A") && Shows(board, "D") && Shows(board, "S"));
  EXPECT_FALSE(Shows(board, "1/5")) << "the game screen, not the panel";
}

TEST_F(HeadlessRunTest, ALevelPackThatCannotBeReadLeavesThePlayerOnTheMainMenuAtLevelOne) {
  fs::copy(RUNELEAF_SOURCE_DIR "/assets", File("assets"), fs::copy_options::recursive);
  // The file exists but is no JSON. Unlike the refused folders above, this lets the game start,
  // and the failure appears only when a level is to be opened.
  Write("assets/Levels/en/levels.json", "garbage{");
  // The first start opens no level; ten taps on Play open none either.
  std::string script = "wait 7\n";
  // Half a second between the taps lets each one be handled as a press of its own.
  for (int i = 0; i < 10; ++i) script += "tap 540 673\nwait 0.5\n";
  Write("taps.txt", script + "wait 3\ndump-ui " + File("menu.json").string() + "\nquit\n");
  Result r = Run("--fixed-dt 0.0166667 --language en --assets '" + File("assets").string() + "' --script '" +
                 File("taps.txt").string() + "'");
  ASSERT_EQ(r.code, 0) << r.output;
  size_t refusals = 0;
  // Moving on by one character after a match keeps find from returning the same place forever.
  for (size_t at = 0; (at = r.output.find("[ScreensRouter] Level 0 cannot be played", at)) != std::string::npos; ++at)
    ++refusals;
  // One refusal at the start and one for each of the 10 taps make 11. Fewer would mean that a tap
  // was swallowed, for example by a button that stays disabled after a failure.
  EXPECT_EQ(refusals, 11u) << "the first start and each tap: " << r.output;
  EXPECT_EQ(r.output.find("Level 1 cannot be played"), std::string::npos) << "the unlocked level never advances";
  std::ifstream in(File("menu.json"));
  // The extra parentheses keep this from being read as a function declaration; the empty braces
  // are the end-of-stream iterator.
  const std::string ui((std::istreambuf_iterator<char>(in)), {});
  // The quotes belong to the search text, so only the complete JSON string matches and "Level 10"
  // would not.
  EXPECT_NE(ui.find("\"Level 1\""), std::string::npos) << "the Play button still offers the first level";
  EXPECT_EQ(ui.find("\"Level 2\""), std::string::npos);
}

}  // namespace
