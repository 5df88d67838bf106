#include "data/WordSet.h"

#include <gtest/gtest.h>

namespace {

using Corvane::Models::Data::WordSet;

TEST(WordSet, FindsExactlyTheListedWordsAndCostsFourBytesAWordBeyondTheText) {
  WordSet set;
  const std::string list = "tea\nEAT\n\n ate \ntea\nёж\nдом\n";
  set.Assign(list);
  EXPECT_EQ(set.Size(), 5u);  // the repeated "tea" once
  for (const char* word : {"tea", "eat", "ate", "ёж", "дом"}) EXPECT_TRUE(set.Contains(word)) << word;
  for (const char* word : {"te", "teas", "EAT", "", "tea\neat", "ëж"}) EXPECT_FALSE(set.Contains(word)) << word;
  EXPECT_LE(set.MemoryBytes(), list.size() + 1 + 4 * set.Size());
  set.Insert("cat");
  set.Insert("cat");
  EXPECT_EQ(set.Size(), 6u);
  EXPECT_TRUE(set.Contains("cat"));
  EXPECT_TRUE(set.Contains("tea"));
  set.Clear();
  EXPECT_TRUE(set.Empty());
  EXPECT_FALSE(set.Contains("tea"));
}

}  // namespace
