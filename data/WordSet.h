#pragma once
// The valid words of a language in a flat form: one buffer holding every word, each
// ended by '\n', and an open-addressing index of where each starts (a power of two
// of slots, at most two thirds full: small enough to stay in the cache while it is
// built). A slot also keeps the top bits of its word's hash above the offset, so a
// probe compares text only when those agree: a membership test is one hash and
// almost always one comparison at most, and the whole set costs the list's own text
// plus at most twelve bytes a word (not one heap string and hash node per word).
#include <cstddef>
#include <cstdint>
#include <memory>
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
  size_t Size() const { return size_; }
  bool Empty() const { return size_ == 0; }
  // Bytes held: the words' buffer and the index.
  size_t MemoryBytes() const { return capacity_ + index_.capacity() * sizeof(uint32_t); }

 private:
  // No word starts at the highest offset the slots can hold (the buffer is smaller).
  static constexpr uint32_t kEmpty = 0xFFFFFFFFu;
  bool Equals(uint32_t offset, std::string_view word) const;
  std::string_view WordAt(uint32_t offset) const;
  // The hash bits a slot keeps above the offset, in place.
  uint32_t Tag(uint64_t hash) const;
  // The slot holding the word, or the empty slot where it would go.
  size_t Find(std::string_view word) const;
  // The same, with the probe starting at `slot` (the word's hash, masked) and only
  // slots carrying `tag` compared.
  size_t FindFrom(size_t slot, uint32_t tag, std::string_view word) const;
  // An index of a power of two of slots, at least twice the words, built again from
  // the words it held when its size changes.
  void Resize(size_t words);
  // The buffer moved to one of `capacity` bytes, the words kept; the slots' offset
  // field widened (their tags narrowed) when the offsets need more bits.
  void Reallocate(size_t capacity);
  // Assign for a list of bare ASCII words, one a line (no blanks, nothing to
  // lower-case the Unicode way), in two quick passes: the text copied lower case,
  // then each line hashed as its end is found. False, with nothing kept, for any
  // other list, which AssignAny reads line by line.
  bool AssignPlain(std::string_view list);
  void AssignAny(std::string_view list);
  // Adds the word at `offset` of the buffer unless it is there already; false then.
  bool Index(uint32_t offset, size_t length);

  // Not a std::string: its resize would zero bytes the words overwrite anyway.
  std::unique_ptr<char[]> words_;
  size_t used_ = 0;
  size_t capacity_ = 0;
  // Slots: a word's offset in the low offsetBits_ bits and the top bits of its hash
  // above them, or kEmpty.
  std::vector<uint32_t> index_;
  int offsetBits_ = 1;
  uint32_t offsetMask_ = 1;
  size_t size_ = 0;
};

}  // namespace Corvane::Models::Data
