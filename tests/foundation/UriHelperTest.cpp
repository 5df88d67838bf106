/*
 * Checks how the query part of a URI is split into keys and values, with a table covering
 * separators, repeated keys, stray equals signs and fragments. Decode copies the result into a
 * vector, so the order of the entries is compared as well as their content.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/UriHelper.h"

using Corvane::Utils::UriHelper;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

Pairs Decode(const char* uri) {
  Pairs out;
  for (const auto& [k, v] : UriHelper::DecodeQueryParameters(uri)) out.emplace_back(k, v);
  return out;
}

// Values of a repeated key are joined with a comma at the key's first position. A run of equals
// signs right after the key counts as one, but a later one belongs to the value, so x=1=2 gives
// 1=2.
struct QueryRow {
  const char* uri;
  Pairs expected;
};

// URI, parameters in order of first appearance.
const QueryRow kRows[] = {
    {"https://cdn.example.com/config.json?version=12", {{"version", "12"}}},
    {"https://h/p?a=1;b=2&&c", {{"a", "1"}, {"b", "2"}, {"c", ""}}},
    {"https://h/p?v=1&v=2", {{"v", "1,2"}}},
    {"https://h/p?b=1&a=2&b=3", {{"b", "1,3"}, {"a", "2"}}},
    {"https://h/p?a==1&x=1=2", {{"a", "1"}, {"x", "1=2"}}},
    {"https://h/p??a=1", {{"a", "1"}}},
    {"https://h/p?===&k=v", {{"k", "v"}}},          // a piece of "=" only has no key
    {"https://h/p?A=1&a=2", {{"A", "1"}, {"a", "2"}}},  // keys are case-sensitive
    {"https://h/p?q=%20x+y", {{"q", "%20x+y"}}},      // no percent-decoding
    {"https://h/p?a=1#frag=2", {{"a", "1"}}},
    {"https://h/p", {}},
    {"https://h/p?", {}},
};

TEST(UriHelper, DecodesQueryPieces) {
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.uri);
    EXPECT_EQ(Decode(row.uri), row.expected);
  }
}

TEST(UriHelper, LooksUpByKey) {
  auto params = UriHelper::DecodeQueryParameters("https://h/c.json?version=3&x=1");
  EXPECT_EQ(params.at("version"), "3");
  EXPECT_EQ(params.find("missing"), params.end());
}

}  // namespace
