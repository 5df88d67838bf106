// The built-in level packs of every language: each level is a sound
// crossword whose words the wheel spells and the language's list accepts,
// and each word list is clean.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Resources.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr size_t kMinLevels = 1000;
constexpr size_t kMinWordLetters = 3;
constexpr size_t kMaxWordLetters = 7;  // never longer than the fullest wheel
constexpr size_t kMinWheel = 3;
constexpr size_t kMaxWheel = 7;
constexpr int kMaxGridSide = 9;
constexpr size_t kMaxWords = 7;
constexpr size_t kMaxReportedProblems = 20;

struct Pack {
  const char* code;
  const char* alphabet;  // the lower-case letters of the language, UTF-8
};

const Pack kPacks[] = {
    {"en", "abcdefghijklmnopqrstuvwxyz"},
    {"ru", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"},
    {"de", "abcdefghijklmnopqrstuvwxyzäöüß"},
    {"fr", "abcdefghijklmnopqrstuvwxyzàâæçéèêëîïôœùûüÿ"},
    {"es", "abcdefghijklmnopqrstuvwxyzáéíóúüñ"},
    {"pt", "abcdefghijklmnopqrstuvwxyzáàâãçéêíóôõú"},
    {"it", "abcdefghijklmnopqrstuvwxyzàèéìíîòóùú"},
};

// Code points of a UTF-8 text; nullopt when the text is not valid UTF-8.
std::optional<std::u32string> DecodeUtf8(const std::string& text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    size_t extra = 0;
    char32_t cp = 0;
    if (b < 0x80) {
      cp = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1, cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2, cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3, cp = b & 0x07;
    } else {
      return std::nullopt;
    }
    for (size_t k = 1; k <= extra; ++k) {
      if (i + k >= text.size()) return std::nullopt;
      const auto c = static_cast<unsigned char>(text[i + k]);
      if ((c & 0xC0) != 0x80) return std::nullopt;
      cp = (cp << 6) | (c & 0x3F);
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

std::u32string Letters(const char* utf8) { return DecodeUtf8(utf8).value(); }

// The wheel as the level model builds it: for each word in order, every
// letter the wheel cannot yet spare for that word is added. It ends up
// holding each letter as often as the word that needs it most.
std::u32string WheelOf(const std::vector<std::u32string>& words) {
  std::u32string pool;
  for (const auto& word : words) {
    std::u32string spare = pool;
    for (char32_t ch : word) {
      auto it = std::find(spare.begin(), spare.end(), ch);
      if (it != spare.end()) {
        spare.erase(it);
      } else {
        pool.push_back(ch);
      }
    }
  }
  return pool;
}

bool Spells(const std::u32string& wheel, const std::u32string& word) {
  std::u32string spare = wheel;
  for (char32_t ch : word) {
    auto it = std::find(spare.begin(), spare.end(), ch);
    if (it == spare.end()) return false;
    spare.erase(it);
  }
  return true;
}

struct Word {
  std::string text;
  std::u32string letters;
  int row = 0;
  int col = 0;
  bool horizontal = false;
};

// What a level checks out to; `problems` is empty for a sound level.
struct LevelReport {
  std::vector<std::string> problems;
  size_t wheel = 0;
  size_t words = 0;
};

// Checks one level object: its shape, that every word fits the grid, that
// crossing words agree, that no letters touch but along a word, that the
// crossword is connected, that the wheel has 3 to 7 letters and spells every
// word, and that every word is a valid word of the language.
LevelReport CheckLevel(const json& level, const std::u32string& alphabet,
                       const std::unordered_set<std::string>& valid) {
  LevelReport report;
  auto fail = [&](std::string what) { report.problems.push_back(std::move(what)); };

  if (!level.is_object()) return fail("not an object"), report;
  if (!level.contains("crossword") || !level["crossword"].is_object()) {
    return fail("no \"crossword\" object"), report;
  }
  const json& crossword = level["crossword"];
  if (!crossword.contains("width") || !crossword["width"].is_number_integer() ||
      !crossword.contains("height") || !crossword["height"].is_number_integer()) {
    return fail("\"width\" or \"height\" missing or not an integer"), report;
  }
  const int rows = crossword["width"].get<int>();
  const int cols = crossword["height"].get<int>();
  if (rows < 1 || cols < 1 || rows > kMaxGridSide || cols > kMaxGridSide) {
    fail("grid " + std::to_string(rows) + "x" + std::to_string(cols) + " is not a small grid");
  }
  if (!crossword.contains("list") || !crossword["list"].is_array() || crossword["list"].empty()) {
    return fail("no \"list\" of words"), report;
  }

  std::vector<Word> words;
  for (const json& item : crossword["list"]) {
    if (!item.is_object() || !item.contains("w") || !item["w"].is_string() ||
        !item.contains("p") || !item["p"].is_array() || item["p"].size() != 2 ||
        !item["p"][0].is_number_integer() || !item["p"][1].is_number_integer() ||
        !item.contains("h") || !item["h"].is_boolean()) {
      fail("malformed word object " + item.dump());
      continue;
    }
    if (item.contains("isCoinWord") && !item["isCoinWord"].is_boolean()) {
      fail("\"isCoinWord\" is not a bool in " + item.dump());
    }
    Word word;
    word.text = item["w"].get<std::string>();
    word.row = item["p"][0].get<int>();
    word.col = item["p"][1].get<int>();
    word.horizontal = item["h"].get<bool>();
    auto letters = DecodeUtf8(word.text);
    if (!letters) {
      fail("word is not UTF-8");
      continue;
    }
    word.letters = *letters;
    if (word.letters.size() < kMinWordLetters) fail("word \"" + word.text + "\" is shorter than 3 letters");
    for (char32_t ch : word.letters) {
      if (alphabet.find(ch) == std::u32string::npos) {
        fail("word \"" + word.text + "\" has a letter outside the lower-case alphabet");
        break;
      }
    }
    if (!valid.contains(word.text)) fail("word \"" + word.text + "\" is not in the word list");
    words.push_back(std::move(word));
  }
  report.words = words.size();
  if (words.size() != crossword["list"].size()) return report;

  std::set<std::string> distinct;
  for (const auto& w : words) {
    if (!distinct.insert(w.text).second) fail("word \"" + w.text + "\" appears twice");
  }

  // Cells: the letter, and which horizontal and vertical word covers each.
  struct Cell {
    char32_t letter = 0;
    int across = -1;
    int down = -1;
  };
  std::map<std::pair<int, int>, Cell> cells;
  std::vector<int> parent(words.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto find = [&](int x) {
    while (parent[x] != x) x = parent[x] = parent[parent[x]];
    return x;
  };
  for (int i = 0; i < static_cast<int>(words.size()); ++i) {
    const Word& w = words[i];
    for (size_t k = 0; k < w.letters.size(); ++k) {
      // Horizontal letter k of a word at (r, c) is at (r, c + k), a vertical
      // one at (r + k, c); rows count up to "width", columns to "height".
      const int r = w.row + (w.horizontal ? 0 : static_cast<int>(k));
      const int c = w.col + (w.horizontal ? static_cast<int>(k) : 0);
      if (r < 0 || c < 0 || r >= rows || c >= cols) {
        fail("word \"" + w.text + "\" leaves the grid");
        break;
      }
      auto [it, fresh] = cells.try_emplace({r, c});
      Cell& cell = it->second;
      if (fresh) {
        cell.letter = w.letters[k];
      } else if (cell.letter != w.letters[k]) {
        fail("word \"" + w.text + "\" disagrees with a crossing word at (" + std::to_string(r) + ", " +
             std::to_string(c) + ")");
      }
      int& owner = w.horizontal ? cell.across : cell.down;
      if (owner != -1) {
        fail("words \"" + words[owner].text + "\" and \"" + w.text + "\" overlap in the same direction");
      }
      owner = i;
      const int other = w.horizontal ? cell.down : cell.across;
      if (other != -1) parent[find(other)] = find(i);
    }
  }

  // Two letters side by side belong to one word running that way; this also
  // keeps every word from running on into a letter before or after it.
  for (const auto& [pos, cell] : cells) {
    auto right = cells.find({pos.first, pos.second + 1});
    if (right != cells.end() && (cell.across == -1 || cell.across != right->second.across)) {
      fail("letters touch side by side at (" + std::to_string(pos.first) + ", " + std::to_string(pos.second) + ")");
    }
    auto below = cells.find({pos.first + 1, pos.second});
    if (below != cells.end() && (cell.down == -1 || cell.down != below->second.down)) {
      fail("letters touch one above the other at (" + std::to_string(pos.first) + ", " +
           std::to_string(pos.second) + ")");
    }
  }

  for (int i = 1; i < static_cast<int>(words.size()); ++i) {
    if (find(i) != find(0)) {
      fail("word \"" + words[i].text + "\" is not connected to \"" + words[0].text + "\"");
    }
  }

  std::vector<std::u32string> letters;
  for (const auto& w : words) letters.push_back(w.letters);
  const std::u32string wheel = WheelOf(letters);
  report.wheel = wheel.size();
  if (wheel.size() < kMinWheel || wheel.size() > kMaxWheel) {
    fail("wheel of " + std::to_string(wheel.size()) + " letters");
  }
  for (const auto& w : words) {
    if (!Spells(wheel, w.letters)) fail("the wheel does not spell \"" + w.text + "\"");
  }
  return report;
}

// ---------------------------------------------------------------------------
// The checker itself, on levels made by hand.

const std::unordered_set<std::string> kHandWords = {"eat", "tea", "ate", "seat", "east", "eats", "sat", "set"};
const std::u32string kLatin = Letters("abcdefghijklmnopqrstuvwxyz");

bool HasProblem(const LevelReport& report, const std::string& part) {
  return std::any_of(report.problems.begin(), report.problems.end(),
                     [&](const std::string& p) { return p.find(part) != std::string::npos; });
}

// eat across row 0; tea down from its "t"; seat across row 2 through the "a" of tea.
constexpr const char* kSoundLevel = R"({"id": "0", "crossword": {"width": 3, "height": 4, "list": [
    {"w": "eat", "p": [0, 0], "h": true},
    {"w": "tea", "p": [0, 2], "h": false},
    {"w": "seat", "p": [2, 0], "h": true, "isCoinWord": false}]}})";

TEST(LevelChecker, AcceptsASoundCrossword) {
  const LevelReport report = CheckLevel(json::parse(kSoundLevel), kLatin, kHandWords);
  EXPECT_TRUE(report.problems.empty()) << report.problems.front();
  EXPECT_EQ(report.wheel, 4u);  // s, e, a, t
  EXPECT_EQ(report.words, 3u);
}

TEST(LevelChecker, ReadsWidthAsRowsAndHeightAsColumns) {
  json level = json::parse(kSoundLevel);
  level["crossword"]["width"] = 4;
  level["crossword"]["height"] = 3;
  EXPECT_TRUE(HasProblem(CheckLevel(level, kLatin, kHandWords), "leaves the grid"));
}

TEST(LevelChecker, RejectsParallelWordsSideBySide) {
  // ate across row 1 crosses tea correctly but lies right under eat.
  const json level = json::parse(R"({"crossword": {"width": 3, "height": 3, "list": [
      {"w": "eat", "p": [0, 0], "h": true},
      {"w": "tea", "p": [0, 2], "h": false},
      {"w": "ate", "p": [1, 0], "h": true}]}})");
  const LevelReport report = CheckLevel(level, kLatin, kHandWords);
  EXPECT_TRUE(HasProblem(report, "touch"));
  EXPECT_FALSE(HasProblem(report, "disagrees"));
  EXPECT_FALSE(HasProblem(report, "not connected"));
}

TEST(LevelChecker, RejectsAWordRunningOnIntoAnother) {
  // "eat" and "seat" on one row, "eat" starting right after the "t" of "seat":
  // the row reads "seateat". Both cross "tea" and "set" to stay connected.
  const json level = json::parse(R"({"crossword": {"width": 3, "height": 7, "list": [
      {"w": "seat", "p": [0, 0], "h": true},
      {"w": "eat", "p": [0, 4], "h": true},
      {"w": "tea", "p": [0, 6], "h": false},
      {"w": "set", "p": [0, 0], "h": false}]}})");
  const LevelReport report = CheckLevel(level, kLatin, kHandWords);
  EXPECT_TRUE(HasProblem(report, "touch"));
  EXPECT_FALSE(HasProblem(report, "disagrees"));
}

TEST(LevelChecker, RejectsWordsOverlappingInTheSameDirection) {
  // "eat" and "tea" share the "t" along the same row: "eatea".
  const json level = json::parse(R"({"crossword": {"width": 1, "height": 5, "list": [
      {"w": "eat", "p": [0, 0], "h": true},
      {"w": "tea", "p": [0, 2], "h": true}]}})");
  EXPECT_TRUE(HasProblem(CheckLevel(level, kLatin, kHandWords), "overlap"));
}

TEST(LevelChecker, RejectsCrossingWordsThatDisagree) {
  const json level = json::parse(R"({"crossword": {"width": 3, "height": 3, "list": [
      {"w": "eat", "p": [0, 0], "h": true},
      {"w": "ate", "p": [0, 2], "h": false}]}})");
  EXPECT_TRUE(HasProblem(CheckLevel(level, kLatin, kHandWords), "disagrees"));
}

TEST(LevelChecker, RejectsADisconnectedCrossword) {
  const json level = json::parse(R"({"crossword": {"width": 3, "height": 3, "list": [
      {"w": "eat", "p": [0, 0], "h": true},
      {"w": "tea", "p": [2, 0], "h": true}]}})");
  const LevelReport report = CheckLevel(level, kLatin, kHandWords);
  EXPECT_TRUE(HasProblem(report, "not connected"));
  EXPECT_FALSE(HasProblem(report, "touch"));
}

TEST(LevelChecker, RejectsAWordOutsideTheGridOrTheList) {
  const json outside = json::parse(R"({"crossword": {"width": 3, "height": 2, "list": [
      {"w": "eat", "p": [0, 0], "h": true}, {"w": "tea", "p": [0, 2], "h": false}]}})");
  EXPECT_TRUE(HasProblem(CheckLevel(outside, kLatin, kHandWords), "leaves the grid"));
  const json unknown = json::parse(R"({"crossword": {"width": 3, "height": 3, "list": [
      {"w": "eat", "p": [0, 0], "h": true}, {"w": "tae", "p": [0, 2], "h": false}]}})");
  EXPECT_TRUE(HasProblem(CheckLevel(unknown, kLatin, kHandWords), "not in the word list"));
  const json capital = json::parse(R"({"crossword": {"width": 3, "height": 3, "list": [
      {"w": "Eat", "p": [0, 0], "h": true}, {"w": "tea", "p": [0, 2], "h": false}]}})");
  EXPECT_TRUE(HasProblem(CheckLevel(capital, kLatin, kHandWords), "outside the lower-case alphabet"));
}

TEST(LevelChecker, RejectsAWheelOfMoreThanSevenLetters) {
  // Two crossing words needing eight letters between them.
  const std::unordered_set<std::string> words = {"abcde", "efghi"};
  const json level = json::parse(R"({"crossword": {"width": 5, "height": 5, "list": [
      {"w": "abcde", "p": [0, 0], "h": true}, {"w": "efghi", "p": [0, 4], "h": false}]}})");
  const LevelReport report = CheckLevel(level, kLatin, words);
  EXPECT_EQ(report.wheel, 9u);
  EXPECT_TRUE(HasProblem(report, "wheel of 9 letters"));
}

TEST(LevelChecker, WheelHoldsEachLetterAsOftenAsTheNeediestWord) {
  EXPECT_EQ(WheelOf({Letters("tea"), Letters("eat")}).size(), 3u);
  const std::u32string wheel = WheelOf({Letters("see"), Letters("seed")});
  EXPECT_EQ(wheel, Letters("seed"));
  EXPECT_FALSE(Spells(Letters("sed"), Letters("see")));
}

// ---------------------------------------------------------------------------
// The packs.

void PrintTo(const Pack& pack, std::ostream* os) { *os << pack.code; }

class BuiltInLevelPack : public ::testing::TestWithParam<Pack> {
 protected:
  void SetUp() override { kiln::Resources::SetRoot(RUNELEAF_ASSETS_DIR); }
  void TearDown() override { kiln::Resources::SetRoot(""); }
};

TEST_P(BuiltInLevelPack, FilesAreTheResourcesTheGameLoads) {
  const std::string code = GetParam().code;
  const fs::path folder = fs::path(RUNELEAF_ASSETS_DIR) / "Levels" / code;
  EXPECT_TRUE(fs::is_regular_file(folder / "levels.json"));
  EXPECT_TRUE(fs::is_regular_file(folder / "words_list.txt"));
  EXPECT_TRUE(kiln::Resources::Exists("Levels/" + code + "/levels"));
  EXPECT_TRUE(kiln::Resources::Exists("Levels/" + code + "/words_list"));
}

TEST_P(BuiltInLevelPack, EveryLevelIsASoundCrosswordOfValidWords) {
  const Pack pack = GetParam();
  const std::string code = pack.code;
  const std::u32string alphabet = Letters(pack.alphabet);

  // The word list: lower-case words of the alphabet, one per line, once each.
  const auto list = kiln::Resources::LoadText("Levels/" + code + "/words_list");
  ASSERT_TRUE(list.has_value());
  ASSERT_FALSE(list->empty());
  EXPECT_EQ(list->back(), '\n');
  std::unordered_set<std::string> valid;
  valid.reserve(list->size() / 6);
  size_t listProblems = 0;
  auto listFail = [&](const std::string& what) {
    if (++listProblems <= kMaxReportedProblems) ADD_FAILURE() << code << " word list: " << what;
  };
  size_t start = 0;
  while (start < list->size()) {
    size_t end = list->find('\n', start);
    if (end == std::string::npos) end = list->size();
    const std::string line = list->substr(start, end - start);
    start = end + 1;
    const auto letters = DecodeUtf8(line);
    if (!letters) {
      listFail("a line is not UTF-8");
      continue;
    }
    if (letters->size() < kMinWordLetters || letters->size() > kMaxWordLetters) {
      listFail("\"" + line + "\" is not 3 to 7 letters");
    }
    if (std::any_of(letters->begin(), letters->end(),
                    [&](char32_t ch) { return alphabet.find(ch) == std::u32string::npos; })) {
      listFail("\"" + line + "\" is not lower-case letters of the language");
    }
    if (!valid.insert(line).second) listFail("\"" + line + "\" is listed twice");
  }
  EXPECT_EQ(listProblems, 0u) << code << " word list problems in all";

  const auto text = kiln::Resources::LoadText("Levels/" + code + "/levels");
  ASSERT_TRUE(text.has_value());
  const json root = json::parse(*text, nullptr, false);
  ASSERT_FALSE(root.is_discarded()) << code << " levels file is not JSON";
  ASSERT_TRUE(root.is_object() && root.contains("levels") && root["levels"].is_array());
  const json& levels = root["levels"];
  ASSERT_GE(levels.size(), kMinLevels) << code;

  size_t problems = 0;
  size_t previousWheel = 0;
  for (size_t i = 0; i < levels.size(); ++i) {
    const json& level = levels[i];
    const std::string where = code + " level " + std::to_string(i) + ": ";
    auto fail = [&](const std::string& what) {
      if (++problems <= kMaxReportedProblems) ADD_FAILURE() << where << what;
    };
    const LevelReport report = CheckLevel(level, alphabet, valid);
    for (const auto& p : report.problems) fail(p);
    if (!level.is_object()) continue;

    // The id is the level number as text.
    if (!level.contains("id") || !level["id"].is_string() || level["id"].get<std::string>() != std::to_string(i)) {
      fail("\"id\" is not \"" + std::to_string(i) + "\"");
    }
    if (level.contains("alphabetTutorial") && !level["alphabetTutorial"].is_boolean()) {
      fail("\"alphabetTutorial\" is not a bool");
    }
    if (level.contains("tutorialMessage") && !level["tutorialMessage"].is_string()) {
      fail("\"tutorialMessage\" is not text");
    }

    // Difficulty only rises: the wheel never shrinks from one level to the next.
    if (report.wheel < previousWheel) fail("the wheel shrinks to " + std::to_string(report.wheel) + " letters");
    previousWheel = std::max(previousWheel, report.wheel);
    if (report.words > kMaxWords) fail(std::to_string(report.words) + " words");
    if (i < 10 && (report.words < 2 || report.words > 3)) fail("an early level of " + std::to_string(report.words) + " words");
    if (i >= 25 && report.words < 4) fail("a later level of only " + std::to_string(report.words) + " words");
  }
  EXPECT_EQ(problems, 0u) << code << " level problems in all";

  // The first level teaches the wheel with three letters; the last ones use seven.
  EXPECT_EQ(CheckLevel(levels.front(), alphabet, valid).wheel, kMinWheel) << code;
  EXPECT_EQ(levels.front().value("alphabetTutorial", false), true) << code;
  EXPECT_EQ(CheckLevel(levels.back(), alphabet, valid).wheel, kMaxWheel) << code;
}

// No slur, obscenity or vulgar word is ever placed in a crossword or
// accepted as a word: the generator's deny-list of the language
// (tools/levelgen/denylist/<code>.txt) shares no word with any level or
// with the word list.
TEST_P(BuiltInLevelPack, HoldsNoDeniedWord) {
  const std::string code = GetParam().code;
  const fs::path denyPath =
      fs::path(RUNELEAF_ASSETS_DIR).parent_path() / "tools" / "levelgen" / "denylist" / (code + ".txt");
  std::ifstream denyFile(denyPath);
  ASSERT_TRUE(denyFile.is_open()) << denyPath;
  std::unordered_set<std::string> denied;
  for (std::string line; std::getline(denyFile, line);) {
    line = line.substr(0, line.find('#'));
    const auto first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos) continue;
    const auto last = line.find_last_not_of(" \t\r");
    denied.insert(line.substr(first, last - first + 1));
  }
  // Every list names the plain slurs and obscenities of its language.
  ASSERT_GE(denied.size(), 50u) << code;

  const auto list = kiln::Resources::LoadText("Levels/" + code + "/words_list");
  ASSERT_TRUE(list.has_value());
  std::istringstream words(*list);
  size_t problems = 0;
  for (std::string word; std::getline(words, word);) {
    if (denied.contains(word) && ++problems <= kMaxReportedProblems) {
      ADD_FAILURE() << code << " word list accepts the denied word \"" << word << "\"";
    }
  }

  const auto text = kiln::Resources::LoadText("Levels/" + code + "/levels");
  ASSERT_TRUE(text.has_value());
  const json root = json::parse(*text, nullptr, false);
  ASSERT_TRUE(root.is_object() && root.contains("levels") && root["levels"].is_array());
  const json& levels = root["levels"];
  for (size_t i = 0; i < levels.size(); ++i) {
    const json* crossword = levels[i].is_object() && levels[i].contains("crossword") ? &levels[i]["crossword"] : nullptr;
    if (!crossword || !crossword->is_object() || !crossword->contains("list")) continue;
    for (const json& item : (*crossword)["list"]) {
      if (!item.is_object() || !item.contains("w") || !item["w"].is_string()) continue;
      const std::string word = item["w"].get<std::string>();
      if (denied.contains(word) && ++problems <= kMaxReportedProblems) {
        ADD_FAILURE() << code << " level " << i << " places the denied word \"" << word << "\"";
      }
    }
  }
  EXPECT_EQ(problems, 0u) << code << " denied words in all";
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, BuiltInLevelPack, ::testing::ValuesIn(kPacks),
                         [](const ::testing::TestParamInfo<Pack>& info) { return std::string(info.param.code); });

}  // namespace
