/*
 * Turns command lines into front-end options and checks both the values stored and the reasons
 * given for refusals. The Parse helper supplies the program name, so each test lists just the
 * arguments a user would type. Good input goes through one long command line, while bad input
 * comes from a table with one faulty setting per row.
 */
#include "engine/platform/FrontEndOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kiln::FrontEndOptions;

bool Parse(std::vector<const char*> args, FrontEndOptions& o, std::string& error) {
  // Index 0 of an argument array is the program's own name, so without this entry the first real
  // option would sit in that place.
  args.insert(args.begin(), "runeleaf");
  return FrontEndOptions::Parse(static_cast<int>(args.size()), args.data(), o, error);
}

TEST(FrontEndOptionsTest, ReadsEveryOptionInBothForms) {
  FrontEndOptions o;
  std::string error;
  ASSERT_TRUE(Parse({"--headless", "--fixed-dt", "0.02", "--run-seconds=4", "--script", "s.txt", "--data-dir=/tmp/d",
                     "--assets", "/a", "--language", "pt-BR", "--seed", "4294967295"},
                    o, error))
      << error;
  EXPECT_TRUE(o.headless);
  EXPECT_FLOAT_EQ(o.fixedDt, 0.02f);
  EXPECT_DOUBLE_EQ(o.runSeconds, 4);
  EXPECT_EQ(o.script, "s.txt");
  EXPECT_EQ(o.dataDir, "/tmp/d");
  EXPECT_EQ(o.assetsDir, "/a");
  EXPECT_EQ(o.language, "pt-BR");
  // 4294967295 is the largest unsigned 32-bit value; the table of bad cases refuses the next
  // number up, so the two fix the limit from both sides.
  EXPECT_EQ(o.seed, 4294967295u);
  // A fresh object, since the seed read above would still be set in the first one.
  FrontEndOptions none;
  ASSERT_TRUE(Parse({"--headless"}, none, error));
  EXPECT_FALSE(none.seed.has_value());
}

// Columns: the arguments, a part of the error they give.
struct BadCase {
  std::vector<const char*> args;
  const char* error;
};

class FrontEndBadOptionTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(FrontEndBadOptionTest, IsRefusedWithTheReason) {
  FrontEndOptions o;
  std::string error;
  EXPECT_FALSE(Parse(GetParam().args, o, error));
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Options, FrontEndBadOptionTest,
    ::testing::Values(BadCase{{"--fullscreen"}, "unknown option \"--fullscreen\""},
                      BadCase{{"--script"}, "--script needs a value"},
                      BadCase{{"--fixed-dt", "0"}, "above 0"}, BadCase{{"--fixed-dt", "fast"}, "not \"fast\""},
                      BadCase{{"--run-seconds", "-2"}, "0 or more"},
                      BadCase{{"--language", "en;rm -rf"}, "language code"},
                      BadCase{{"--language", "../../x"}, "language code"},
                      BadCase{{"--seed", "4294967296"}, "from 0 to 4294967295"},
                      BadCase{{"--seed", "-1"}, "not \"-1\""}, BadCase{{"--seed=7x"}, "not \"7x\""}));

}  // namespace
