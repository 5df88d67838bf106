#pragma once
// The level array of a pack: the levels file's text and where each element of its
// "levels" array lies in it. The whole file is checked against the JSON grammar when
// it is read, so a damaged file is refused as a whole; an element's members are read
// only when its level is built (LevelInfo), one level at a time.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Json.h"

namespace Corvane::Models::Data {

class LevelsArray {
 public:
  LevelsArray() = default;

  // The array of {"levels": [ ... ]}; nullopt, with the reason in `error`, when the
  // text is not JSON, is not an object or has no "levels" array.
  static std::optional<LevelsArray> Parse(std::string text, std::string* error = nullptr);

  size_t Count() const { return elements_.size(); }
  bool Empty() const { return elements_.empty(); }
  // The element's JSON text as it stands in the file; empty outside the array.
  std::string_view Text(long long index) const;
  // The element as JSON; an empty object outside the array. An element that is
  // valid JSON for the grammar check but not for the reader (text that is not
  // UTF-8) throws the reader's error.
  kiln::Json Object(long long index) const;

 private:
  std::string text_;
  std::vector<std::pair<uint32_t, uint32_t>> elements_;  // offset, length
};

}  // namespace Corvane::Models::Data
