/*
 * Parses script text into commands and checks the errors for text or files that cannot be used.
 * One script covers the good forms, and a table of bad lines fixes how each message begins. The
 * last tests cover the length of a quoted line and paths that do not lead to a readable script.
 * Parsing and loading both return false on failure and leave the reason in the error string.
 */
#include "engine/platform/Script.h"

#include <gtest/gtest.h>

namespace {

using kiln::Script;
using kiln::ScriptCommand;

TEST(ScriptTest, ParsesEveryCommandAndSkipsBlankAndCommentLines) {
  std::vector<ScriptCommand> c;
  std::string error;
  ASSERT_TRUE(Script::Parse("# level 0\nwait 1.5\n\ntap 10 20\ndrag 0 0 5 5 9 9\nswipe-word cat\nback\r\n"
                            "screenshot out.png\ndump-ui ui.json\nquit\n",
                            c, error))
      << error;
  ASSERT_EQ(c.size(), 8u);
  EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Wait);
  EXPECT_FLOAT_EQ(c[0].seconds, 1.5f);
  EXPECT_EQ(c[0].line, 2);
  EXPECT_EQ(c[1].points.front(), (kiln::Vector2{10, 20}));
  EXPECT_EQ(c[2].points.size(), 3u);
  EXPECT_EQ(c[3].argument, "cat");
  // This line ends in a carriage return and a newline. Were the return kept, the command would not
  // be read as a plain back.
  EXPECT_EQ(c[4].kind, ScriptCommand::Kind::Back);
  EXPECT_EQ(c[5].argument, "out.png");
  EXPECT_EQ(c[6].kind, ScriptCommand::Kind::DumpUi);
  EXPECT_EQ(c[7].kind, ScriptCommand::Kind::Quit);
}

// Columns: the script, the start of the error it gives.
struct BadCase {
  const char* text;
  const char* error;
};

class ScriptBadLineTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(ScriptBadLineTest, NamesTheFirstBadLine) {
  std::vector<ScriptCommand> c;
  std::string error;
  EXPECT_FALSE(Script::Parse(GetParam().text, c, error));
  // Searching backwards from position 0 can match only at the very start, so this tests a prefix
  // and the table may leave off the rest of a message.
  EXPECT_EQ(error.rfind(GetParam().error, 0), 0u) << error;
}

// Wrong counts, wrong types and wrong ranges each have rows of their own. For example, "drag 1 2 3
// 4 5" has enough numbers for two points but leaves a fifth without its partner.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptBadLineTest,
    ::testing::Values(BadCase{"wait 1\njump 3\n", "line 2: unknown command \"jump\""},
                      BadCase{"wait\n", "line 1: wait takes"}, BadCase{"wait -1\n", "line 1: wait takes"},
                      BadCase{"wait 1s\n", "line 1: wait takes"}, BadCase{"tap 1\n", "line 1: tap takes X Y"},
                      BadCase{"\n\ntap a b\n", "line 3: coordinates must be numbers"},
                      BadCase{"drag 1 2\n", "line 1: drag takes two or more points"},
                      BadCase{"drag 1 2 3 4 5\n", "line 1: drag takes"},
                      BadCase{"swipe-word\n", "line 1: swipe-word takes one word"},
                      BadCase{"back now\n", "line 1: back takes nothing"},
                      BadCase{"screenshot\n", "line 1: screenshot takes one file name"},
                      // Beyond an hour: a slip that would keep a headless run going for ever.
                      BadCase{"wait 3600.5\n", "line 1: wait takes one number of seconds, 0 to 3600"},
                      BadCase{"wait 1e30\n", "line 1: wait takes"}, BadCase{"wait inf\n", "line 1: wait takes"},
                      // A bad line is quoted short and escaped, never raw.
                      BadCase{"jump \x1b[2J\xff\n", "line 1: unknown command \"jump\" (\"jump \\x1b[2J\\xff\")"}));

TEST(ScriptTest, ALongBadLineIsQuotedInShort) {
  std::vector<ScriptCommand> c;
  std::string error;
  EXPECT_FALSE(Script::Parse("jump " + std::string(5000, 'x') + "\n", c, error));
  EXPECT_LT(error.size(), 200u) << error;
  // The cut comes inside the quotes, so the closing quote and bracket must still follow the dots.
  EXPECT_NE(error.find("xxx...\")"), std::string::npos) << error;
}

TEST(ScriptTest, AFolderIsRefusedAsAScript) {
  std::vector<ScriptCommand> c;
  std::string error;
  // On Linux a folder can be opened for reading like a file, so a successful open does not prove
  // that the path is a script.
  EXPECT_FALSE(Script::Load("/tmp", c, error));
  EXPECT_EQ(error, "/tmp: is a folder, not a script file");
}

TEST(ScriptTest, AMissingFileIsNamedInTheError) {
  std::vector<ScriptCommand> c;
  std::string error;
  EXPECT_FALSE(Script::Load("/nonexistent/level.txt", c, error));
  EXPECT_NE(error.find("/nonexistent/level.txt"), std::string::npos);
}

}  // namespace
