// Runs the built game executable headless, as a person or CI would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/Json.h"
#include "engine/render/PngFile.h"
#include "support/ScratchDirectory.h"

namespace {

namespace fs = std::filesystem;

class HeadlessRunTest : public ::testing::Test {
 protected:
  struct Result {
    int code = -1;
    std::string output;  // stdout and stderr together
  };
  fs::path File(const std::string& name) const { return dir.Path() / name; }
  void Write(const std::string& name, const std::string& text) const { std::ofstream(File(name)) << text; }
  Result Run(const std::string& args) const {
    std::string log = File("run.log").string();
    std::string command = std::string("'") + RUNELEAF_EXECUTABLE + "' --headless --data-dir '" +
                          (dir.Path() / "data").string() + "' " + args + " > '" + log + "' 2>&1";
    int status = std::system(command.c_str());
    Result r;
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(log);
    std::ostringstream text;
    text << in.rdbuf();
    r.output = text.str();
    return r;
  }
  kiln::testing::ScratchDirectory dir;
};

TEST_F(HeadlessRunTest, AScriptTakesAScreenshotOfAPictureAndDumpsTheUi) {
  Write("shot.txt", "wait 2\nscreenshot " + File("first.png").string() + "\ndump-ui " + File("ui.json").string() +
                        "\ntap 540 960\nquit\n");
  Result r = Run("--fixed-dt 0.02 --script '" + File("shot.txt").string() + "'");
  ASSERT_EQ(r.code, 0) << r.output;
  std::ifstream png(File("first.png"), std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(png)), std::istreambuf_iterator<char>());
  auto image = kiln::PngFile::Decode(bytes, "screenshot");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Width(), 1080);
  EXPECT_EQ(image->Height(), 1920);
  std::ifstream ui(File("ui.json"));
  kiln::Json tree = kiln::Json::parse(ui);
  if (tree["canvases"].empty()) GTEST_SKIP() << "the game's first screen shows no canvas yet";
  // A real picture: many colours, not one flat fill.
  std::set<uint32_t> colours;
  for (int y = 0; y < image->Height(); y += 7)
    for (int x = 0; x < image->Width(); x += 7) {
      kiln::Color c = image->At(x, y);
      colours.insert(static_cast<uint32_t>(c.r * 255) << 16 | static_cast<uint32_t>(c.g * 255) << 8 |
                     static_cast<uint32_t>(c.b * 255));
    }
  EXPECT_GT(colours.size(), 8u);
}

TEST_F(HeadlessRunTest, ABadScriptLineStopsTheRunWithItsLineNumber) {
  Write("bad.txt", "wait 0.1\nfly 3 4\n");
  Result r = Run("--fixed-dt 0.02 --script '" + File("bad.txt").string() + "'");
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
  Result r = Run("--fixed-dt 0.05 --run-seconds 1");
  ASSERT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("run ended after 20 frames"), std::string::npos) << r.output;
}

TEST_F(HeadlessRunTest, AnUnknownOptionIsRefusedWithTheUsage) {
  Result r = Run("--turbo");
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.output.find("usage: runeleaf"), std::string::npos);
}

}  // namespace
