#include "data/WordSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Text.h"

namespace {

using Corvane::Models::Data::WordSet;

TEST(WordSet, FindsExactlyTheListedWordsWithinSixteenBytesAWordBeyondTheText) {
  WordSet set;
  const std::string list = "tea\nEAT\n\n ate \ntea\nёж\nдом\n";
  set.Assign(list);
  EXPECT_EQ(set.Size(), 5u);  // the repeated "tea" once
  for (const char* word : {"tea", "eat", "ate", "ёж", "дом"}) EXPECT_TRUE(set.Contains(word)) << word;
  for (const char* word : {"te", "teas", "EAT", "", "tea\neat", "ëж"}) EXPECT_FALSE(set.Contains(word)) << word;
  EXPECT_LE(set.MemoryBytes(), list.size() + 1 + 16 * 16);  // the smallest index has 16 slots
  set.Insert("cat");
  set.Insert("cat");
  EXPECT_EQ(set.Size(), 6u);
  EXPECT_TRUE(set.Contains("cat"));
  EXPECT_TRUE(set.Contains("tea"));
  // Many words: the index grows and keeps every one.
  std::string many;
  for (int i = 0; i < 5000; ++i) many += "w" + std::to_string(i) + "\n";
  set.Assign(many);
  EXPECT_EQ(set.Size(), 5000u);
  EXPECT_TRUE(set.Contains("w0") && set.Contains("w4999") && !set.Contains("w5000"));
  EXPECT_LE(set.MemoryBytes(), many.size() + 1 + 16 * set.Size());
  set.Clear();
  EXPECT_TRUE(set.Empty());
  EXPECT_FALSE(set.Contains("tea"));
}

// Repeats near and far from their first line, and words that lower-case longer than
// they were written, among many: each kept once, the others intact.
TEST(WordSet, KeepsEveryOtherWordAroundRepeatsAndWordsThatGrowWhenLowered) {
  const std::string grows = "\xC8\xBA";  // U+023A lower-cases to three bytes
  std::string list;
  for (int i = 0; i < 3000; ++i) {
    list += "Word" + std::to_string(i) + "\n";
    if (i % 3 == 0) list += "word" + std::to_string(i / 2) + "\n";  // an earlier word again
    if (i % 500 == 0) list += grows + std::to_string(i) + "\n";
  }
  ASSERT_GT(kiln::Text::ToLower(grows).size(), grows.size());
  WordSet set;
  set.Assign(list);
  EXPECT_EQ(set.Size(), 3006u);
  for (int i = 0; i < 3000; ++i) EXPECT_TRUE(set.Contains("word" + std::to_string(i))) << i;
  for (int i = 0; i < 3000; i += 500) EXPECT_TRUE(set.Contains(kiln::Text::ToLower(grows) + std::to_string(i))) << i;
  EXPECT_FALSE(set.Contains("word3000"));
  EXPECT_LE(set.MemoryBytes(), list.size() + 1 + 16 * set.Size());
}

// Bare ASCII lists are read by a quicker pass than lists with blanks or non-ASCII
// words; a line holding only a space sends a list down the other path and adds no
// word, so both readings of each list must give the same set. Words of every length
// around the eight-byte steps, capitals, repeats, blank lines, a last line with and
// without its '\n'.
TEST(WordSet, ReadsBareAsciiListsAsTheGeneralReadingDoes) {
  std::vector<std::string> words;
  for (int length = 1; length <= 26; ++length)
    for (int shift = 0; shift < 3; ++shift) {
      std::string word;
      for (int i = 0; i < length; ++i) word += static_cast<char>('a' + (i * 7 + shift + length) % 26);
      words.push_back(word);
    }
  std::string list;
  for (size_t i = 0; i < words.size(); ++i) {
    std::string line = words[i];
    if (i % 4 == 1) line[0] = static_cast<char>(line[0] - 'a' + 'A');
    list += line + "\n";
    if (i % 5 == 0) list += "\n";
    if (i % 6 == 0) list += words[i / 2] + "\n";
  }
  for (const std::string& text : {list, list + "zz", list + "zz\n\n", std::string("a"), std::string("\n\n"), words[40]}) {
    WordSet plain;
    WordSet general;
    plain.Assign(text);
    general.Assign(text + "\n \n");
    EXPECT_EQ(plain.Size(), general.Size()) << text;
    for (const std::string& word : words) {
      EXPECT_EQ(plain.Contains(word), general.Contains(word)) << word;
      EXPECT_EQ(plain.Contains(word + "a"), general.Contains(word + "a")) << word;
      EXPECT_EQ(plain.Contains(word.substr(1)), general.Contains(word.substr(1))) << word;
    }
    EXPECT_EQ(plain.Contains("zz"), general.Contains("zz"));
    EXPECT_LE(plain.MemoryBytes(), text.size() + 1 + 16 * 16 + 16 * plain.Size());
  }
  WordSet set;
  set.Assign(list);
  EXPECT_EQ(set.Size(), words.size());
  for (const std::string& word : words) EXPECT_TRUE(set.Contains(word)) << word;
  set.Insert("inserted");
  EXPECT_TRUE(set.Contains("inserted") && set.Contains(words.back()));
}

// A slot keeps hash bits above the word's offset; when lowered words (or added ones)
// grow the buffer past a power of two, the offsets take more bits mid-build. Columns:
// how many words grow when lowered among ASCII ones, and words added afterwards.
struct GrowthCase {
  int grown;
  int added;
};

class WordSetGrowth : public ::testing::TestWithParam<GrowthCase> {};

TEST_P(WordSetGrowth, FindsEveryWordWhenTheBufferOutgrowsItsOffsets) {
  const std::string grows = "\xC8\xBA";  // two bytes, three once lowered
  std::string list;
  std::vector<std::string> expected;
  // ASCII words first: the first growth comes with words still waiting for a slot.
  for (int i = 0; i < GetParam().grown; ++i) {
    list += "A" + std::to_string(i) + "\n";
    expected.push_back("a" + std::to_string(i));
  }
  for (int i = 0; i < GetParam().grown; ++i) {
    list += grows + std::to_string(i) + "\n";
    expected.push_back(kiln::Text::ToLower(grows) + std::to_string(i));
  }
  WordSet set;
  set.Assign(list);
  for (int i = 0; i < GetParam().added; ++i) {
    set.Insert("added" + std::to_string(i));
    expected.push_back("added" + std::to_string(i));
  }
  EXPECT_EQ(set.Size(), expected.size());
  for (const std::string& word : expected) EXPECT_TRUE(set.Contains(word)) << word;
  for (int i = 0; i < 50; ++i) {
    EXPECT_FALSE(set.Contains("b" + std::to_string(i)));
    EXPECT_FALSE(set.Contains(grows + std::to_string(i)));  // listed only in upper case
  }
}

INSTANTIATE_TEST_SUITE_P(Table, WordSetGrowth,
                         ::testing::Values(GrowthCase{0, 3000}, GrowthCase{300, 0}, GrowthCase{300, 5000},
                                           GrowthCase{9000, 0}));

}  // namespace
