/*
 * Tests two serializers over the same field-listed structs: JsonUtility passes over maps and
 * optionals when writing and reading, while JsonConvert handles them. Sample() sets every Profile
 * field to something other than its default, and tests compare the result of a read with a fresh
 * Sample() plus the expected changes, so an unwanted change shows up. Two kinds of failure are
 * kept apart: a wrong type costs only its own field, while malformed or too deeply nested text
 * leaves the object untouched. ParseJson and its depth limit are also tested directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EnumNames.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "support/HostileJson.h"

namespace jsontest {

// Gold is third in the list but has the number 5, so a 5 in the output shows that the value is
// written, not the position.
KILN_ENUM(Tier, int, Bronze = 0, Silver = 1, Gold = 5)

struct Prize {
  std::string item;
  int count = 0;
  bool operator==(const Prize&) const = default;
};
KILN_FIELDS(Prize, item, count)

struct Profile {
  std::string name = "anon";
  int level = 1;
  long long coins = 0;
  float ratio = 0.5f;
  double score = 0;
  bool vip = false;
  Tier tier = Tier::Bronze;
  std::vector<int> ids;
  std::vector<Prize> prizes;
  Prize best;
  std::map<std::string, int> counters;
  std::map<int, std::string> byLevel;
  std::optional<int> streak;
  // Takes in every field, so comparing whole objects also catches a change to a field the test
  // does not mention.
  bool operator==(const Profile&) const = default;
};
// This order is the key order the ToJson test expects; rearranging the list changes the output.
KILN_FIELDS(Profile, name, level, coins, ratio, score, vip, tier, ids, prizes, best, counters, byLevel, streak)

}  // namespace jsontest

namespace {

using jsontest::Prize;
using jsontest::Profile;
using jsontest::Tier;
using kiln::JsonConvert;
using kiln::JsonUtility;
using kiln::LogCapture;

Profile Sample() {
  Profile p;
  p.name = "Ада";
  p.level = 7;
  // Too large for 32 bits, so a conversion through int would lose it.
  p.coins = 5'000'000'000LL;
  // Must be written as 0.1, which needs float's own shortest digits; as a double the value has a
  // longer text.
  p.ratio = 0.1f;
  p.score = 2.5;
  p.vip = true;
  p.tier = Tier::Gold;
  p.ids = {3, 1};
  p.prizes = {{"hint", 2}};
  p.best = {"coins", 50};
  p.counters = {{"wins", 4}};
  p.byLevel = {{3, "x"}};
  p.streak = 9;
  return p;
}

TEST(JsonUtility, WritesListedFieldsInOrderWithoutMapsOrOptionals) {
  EXPECT_EQ(JsonUtility::ToJson(Sample()),
            R"({"name":"Ада","level":7,"coins":5000000000,"ratio":0.1,"score":2.5,"vip":true,"tier":5,)"
            R"("ids":[3,1],"prizes":[{"item":"hint","count":2}],"best":{"item":"coins","count":50}})");
}

TEST(JsonConvert, WritesMapsAndOptionalsToo) {
  Profile p = Sample();
  // Cuts the text from the counters key to the end, so the last brace closes the Profile itself.
  // The integer map key 3 is written as the text "3", since JSON keys are strings.
  EXPECT_EQ(JsonConvert::Serialize(p).substr(JsonConvert::Serialize(p).find("\"counters\"")),
            R"("counters":{"wins":4},"byLevel":{"3":"x"},"streak":9})");
  p.streak.reset();
  EXPECT_NE(JsonConvert::Serialize(p).find(R"("streak":null)"), std::string::npos);
  EXPECT_EQ(JsonConvert::Deserialize<Profile>(JsonConvert::Serialize(Sample())), Sample());
}

TEST(JsonUtility, OverwriteTouchesOnlyTheFieldsTheJsonNames) {
  Profile p = Sample();
  LogCapture log;
  EXPECT_TRUE(JsonUtility::FromJsonOverwrite(R"({"level":8,"best":{"count":3},"ids":[],"unknown":1})", p));
  Profile expected = Sample();
  expected.level = 8;
  expected.best.count = 3;  // a nested object is overwritten field by field
  expected.ids.clear();     // an array is replaced whole
  EXPECT_EQ(p, expected);
  // The key unknown matches no field and is passed over without an error.
  EXPECT_EQ(log.Count(kiln::LogLevel::Error), 0u);
}

// Both serializers get the same text. JsonUtility reports success yet leaves the three fields as
// they were; JsonConvert replaces each map whole, so wins is gone, and null empties the optional.
TEST(JsonUtility, LeavesMapAndOptionalFieldsAloneWhileTheGeneralSerializerReadsThem) {
  const char* text = R"({"counters":{"lost":1},"byLevel":{"2":"y"},"streak":null})";
  Profile fields = Sample();
  EXPECT_TRUE(JsonUtility::FromJsonOverwrite(text, fields));
  EXPECT_EQ(fields, Sample());

  Profile general = Sample();
  EXPECT_TRUE(JsonConvert::Deserialize(text, general));
  EXPECT_EQ(general.counters, (std::map<std::string, int>{{"lost", 1}}));
  EXPECT_EQ(general.byLevel, (std::map<int, std::string>{{2, "y"}}));
  EXPECT_EQ(general.streak, std::nullopt);
}

TEST(JsonUtility, FromJsonStartsFromDefaults) {
  // ratio arrives as the integer 2 and a float field accepts it. The reverse, 1.5 for the int
  // level, counts as a mismatch in the table below.
  Profile p = JsonUtility::FromJson<Profile>(R"({"coins":12,"tier":1,"ratio":2})");
  EXPECT_EQ(p.coins, 12);
  EXPECT_EQ(p.tier, Tier::Silver);
  EXPECT_EQ(p.ratio, 2.0f);
  EXPECT_EQ(p.name, "anon");
  EXPECT_EQ(p.level, 1);
}

// Columns: JSON text, the field path the error must name. Each case puts one wrong
// type next to a good field: the good one is applied, the wrong one keeps its value.
struct MismatchCase {
  const char* json;
  const char* field;
};

class JsonMismatch : public ::testing::TestWithParam<MismatchCase> {};

TEST_P(JsonMismatch, ReportsTheFieldAndKeepsItsValue) {
  Profile p = Sample();
  LogCapture log;
  std::string text = std::string(R"({"score":9.5,)") + GetParam().json + "}";
  // False here does not mean the object is unchanged: score has still been applied.
  EXPECT_FALSE(JsonConvert::Deserialize(text, p));
  Profile expected = Sample();
  expected.score = 9.5;
  EXPECT_EQ(p, expected);
  // The quotes are part of the search, so a shorter or longer path does not match by accident.
  EXPECT_TRUE(log.ContainsError(std::string("\"") + GetParam().field + "\"")) << text;
}

// One bad element keeps the old container whole: after [1,"x"] ids is still {3,1}, not {1}. Paths
// use brackets for array positions and dots for members and map keys. 3000000000 is a mismatch
// because it exceeds int's maximum of 2147483647, and the key two because it is no integer.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonMismatch,
    ::testing::Values(MismatchCase{R"("level":"high")", "level"}, MismatchCase{R"("level":1.5)", "level"},
                      MismatchCase{R"("level":3000000000)", "level"}, MismatchCase{R"("vip":1)", "vip"},
                      MismatchCase{R"("name":5)", "name"}, MismatchCase{R"("name":null)", "name"},
                      MismatchCase{R"("tier":"Gold")", "tier"}, MismatchCase{R"("ids":[1,"x"])", "ids[1]"},
                      MismatchCase{R"("best":3)", "best"}, MismatchCase{R"("best":{"count":"x"})", "best.count"},
                      MismatchCase{R"("prizes":[{"count":true}])", "prizes[0].count"},
                      MismatchCase{R"("counters":{"a":"b"})", "counters.a"},
                      MismatchCase{R"("byLevel":{"two":"y"})", "byLevel.two"},
                      MismatchCase{R"("streak":"x")", "streak"}));

TEST(JsonUtility, MalformedTextChangesNothingAndKeepsTheTextOutOfTheLog) {
  // The last one holds a number no double can hold: refused like malformed text.
  for (const char* text :
       {R"({"level":8,"name":"secret-token)", "", "{\"level\":}", "[1,2]", "null", R"({"level":1e999})"}) {
    Profile p = Sample();
    LogCapture log;
    EXPECT_FALSE(JsonUtility::FromJsonOverwrite(text, p)) << text;
    EXPECT_EQ(p, Sample()) << text;
    EXPECT_EQ(log.Count(kiln::LogLevel::Error), 1u) << text;
    EXPECT_FALSE(log.ContainsError("secret-token"));
  }
}

TEST(JsonUtility, InvalidUtf8IsWrittenReplacedNotThrown) {
  Prize prize{"bad\xff", 1};
  // The byte FF cannot occur in UTF-8; it is replaced by U+FFFD, whose encoding is EF BF BD.
  EXPECT_EQ(JsonUtility::ToJson(prize), "{\"item\":\"bad\xEF\xBF\xBD\",\"count\":1}");
}

// Hostile nesting: arrays, objects and both mixed, 100,000 deep, alone or under a
// key, as a remote-config file or a download could carry them.
std::string Nested(size_t depth, const std::string& open, const std::string& close, const std::string& inner = "") {
  // Puts depth copies of open before inner and as many of close after it: depth 2 with "[", "]"
  // and "0" gives [[0]].
  std::string text;
  text.reserve(depth * (open.size() + close.size()) + inner.size());
  for (size_t i = 0; i < depth; ++i) text += open;
  text += inner;
  for (size_t i = 0; i < depth; ++i) text += close;
  return text;
}

std::vector<std::string> HostileNesting() {
  using namespace testing_support;
  // In the mixed text each repeat opens an array and an object, so half the count gives the same
  // depth.
  return {DeepArrays(), DeepObjects(), UnderKey("x", DeepArrays()), UnderKey("x", DeepObjects()),
          UnderKey("x", Nested(kHostileDepth / 2, "[{\"a\":", "}]", "0")),
          Nested(kHostileDepth, "[", "")};  // never closed
}

TEST(ParseJson, RefusesHostileNestingWithAClearLogLineAndNoCrash) {
  // The unclosed text must give the depth error too, so the limit has to be noticed before the
  // missing brackets are.
  for (const std::string& text : HostileNesting()) {
    LogCapture log;
    std::string error;
    kiln::Json json = kiln::ParseJson(text, &error);
    EXPECT_TRUE(json.is_discarded());
    EXPECT_NE(error.find("nested deeper than 256 levels"), std::string::npos) << error;
    EXPECT_TRUE(log.ContainsError("[Json] JSON text nested deeper than 256 levels"));
    EXPECT_THROW(kiln::ParseJsonOrThrow(text), std::runtime_error);
    EXPECT_FALSE(kiln::CheckJsonDepth(text));
  }
}

TEST(ParseJson, TakesNestingUpToTheBoundAndCountsNoBracketsInsideTexts) {
  // The bound itself is allowed; the same text inside one more pair of brackets is refused below.
  const std::string atBound = Nested(kiln::kMaxJsonDepth, "[", "]");
  kiln::Json json = kiln::ParseJson(atBound);
  ASSERT_FALSE(json.is_discarded());
  EXPECT_EQ(json.dump(), atBound);
  EXPECT_TRUE(kiln::ParseJson("[" + atBound + "]").is_discarded());
  // Brackets, quotes and backslashes inside a text are no nesting.
  const std::string text = "{\"a\":\"" + std::string(100000, '[') + "\\\"{{\\\\\",\"b\":[1]}";
  // A scan that ignored strings would count 100,000 levels here, and one that ignored escapes
  // would take the inner quote for the end of the string.
  kiln::Json flat = kiln::ParseJson(text);
  ASSERT_FALSE(flat.is_discarded());
  EXPECT_EQ(flat["a"].get<std::string>(), std::string(100000, '[') + "\"{{\\");
}

TEST(ParseJson, AMalformedTextGivesItsByteAndKeepsItsBytesOutOfTheReason) {
  std::string error;
  EXPECT_TRUE(kiln::ParseJson("{\"a\": secret-token}", &error).is_discarded());
  EXPECT_NE(error.find("malformed at byte"), std::string::npos) << error;
  EXPECT_EQ(error.find("secret"), std::string::npos) << error;
}

TEST(JsonUtility, BothSerializersRefuseHostileNestingAndLeaveTheObjectAlone) {
  for (const std::string& nested : HostileNesting()) {
    // level is valid and comes before the deep value, yet it must not change: the whole text is
    // refused before any field is assigned.
    const std::string text = "{\"level\":9,\"ids\":" + nested + "}";
    Profile fields = Sample(), general = Sample();
    LogCapture log;
    EXPECT_FALSE(JsonUtility::FromJsonOverwrite(text, fields));
    EXPECT_FALSE(JsonConvert::Deserialize(text, general));
    EXPECT_EQ(fields, Sample());
    EXPECT_EQ(general, Sample());
    EXPECT_TRUE(log.ContainsError("[JsonUtility] The JSON text is nested deeper than 256 levels"));
  }
}

}  // namespace
