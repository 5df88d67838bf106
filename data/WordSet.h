#pragma once
// The valid words of a language in a flat form: one buffer holding every word, each
// ended by '\n', and an index of where each starts, sorted by the words, so a
// membership test is a binary search and the whole set costs the list's own text
// plus four bytes a word (not one heap string and hash node per word).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Models::Data {

class WordSet {
 public:
  // One word a line, blanks around it ignored, empty lines skipped, lower case
  // (ASCII words byte by byte, others the Unicode way); repeated words kept once.
  void Assign(std::string_view list);
  void Clear();
  // Exact membership; pass the word in lower case.
  bool Contains(std::string_view word) const;
  // Adds one word as it is (lower case expected).
  void Insert(std::string_view word);
  size_t Size() const { return index_.size(); }
  bool Empty() const { return index_.empty(); }
  // Bytes held: the words' buffer and the index.
  size_t MemoryBytes() const { return words_.capacity() + index_.capacity() * sizeof(uint32_t); }

 private:
  std::string_view At(uint32_t offset) const;
  void Sort();

  std::string words_;
  std::vector<uint32_t> index_;
};

}  // namespace Corvane::Models::Data
