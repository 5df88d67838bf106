#include "data/WordSet.h"

#include <gtest/gtest.h>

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

}  // namespace
