#include "data/WordSet.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "engine/Text.h"

namespace Corvane::Models::Data {
namespace {

bool IsAsciiBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Words are short: eight bytes at a time, each folded in by a multiply and a shift,
// inline, instead of the library's general byte hash.
[[gnu::always_inline]] inline size_t Hash(std::string_view word) {
  const char* p = word.data();
  size_t n = word.size();
  uint64_t h = 0x9E3779B97F4A7C15ull ^ n;
  auto fold = [&h](uint64_t k) {
    h = (h ^ k) * 0xBF58476D1CE4E5B9ull;
    h ^= h >> 31;
  };
  for (; n >= 8; p += 8, n -= 8) {
    uint64_t k;
    std::memcpy(&k, p, 8);
    fold(k);
  }
  if (n > 0) {
    uint64_t k = 0;
    for (size_t i = 0; i < n; ++i) k |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    fold(k);
  }
  h *= 0x94D049BB133111EBull;
  return static_cast<size_t>(h ^ (h >> 32));
}

}  // namespace

bool WordSet::Equals(uint32_t offset, std::string_view word) const {
  return offset + word.size() < words_.size() && words_[offset + word.size()] == '\n' &&
         std::memcmp(words_.data() + offset, word.data(), word.size()) == 0;
}

size_t WordSet::Find(std::string_view word) const { return FindFrom(Hash(word) & (index_.size() - 1), word); }

size_t WordSet::FindFrom(size_t slot, std::string_view word) const {
  const size_t mask = index_.size() - 1;
  for (;; slot = (slot + 1) & mask)
    if (index_[slot] == kEmpty || Equals(index_[slot], word)) return slot;
}

void WordSet::Grow(size_t words) {
  size_t slots = 16;
  while (slots < words * 2) slots *= 2;
  if (slots <= index_.size()) return;
  std::vector<uint32_t> old = std::move(index_);
  index_.assign(slots, kEmpty);
  for (uint32_t offset : old)
    if (offset != kEmpty) {
      size_t end = words_.find('\n', offset);
      index_[Find(std::string_view(words_).substr(offset, end - offset))] = offset;
    }
}

bool WordSet::Index(uint32_t offset, size_t length) {
  if ((size_ + 1) * 2 > index_.size()) Grow(size_ + 1);
  size_t slot = Find(std::string_view(words_).substr(offset, length));
  if (index_[slot] != kEmpty) return false;
  index_[slot] = offset;
  ++size_;
  return true;
}

void WordSet::Clear() {
  words_.clear();
  words_.shrink_to_fit();
  index_.clear();
  index_.shrink_to_fit();
  size_ = 0;
}

void WordSet::Assign(std::string_view text) {
  Clear();
  words_.reserve(text.size() + 1);
  // First the words into the buffer, each with its hash; then the index in a second
  // pass that asks for each word's slot a few words ahead, so the slots' cache misses
  // overlap instead of coming one after the other.
  struct Pending {
    uint32_t offset;  // the word runs to the next '\n'
    uint32_t hash;    // its low bits: the index never has more than 2^32 slots
  };
  std::vector<Pending> pending;
  pending.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  // Written through a cursor into a buffer sized for the whole text; a Unicode word
  // that lower-cases longer than it was grows it.
  words_.resize(text.size() + 1);
  size_t w = 0;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && IsAsciiBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && IsAsciiBlank(line.back())) line.remove_suffix(1);
    if (line.empty()) continue;
    if (w + line.size() + 1 > words_.size()) words_.resize(std::max(words_.size() * 2, w + line.size() + 1));
    const auto offset = static_cast<uint32_t>(w);
    // The common case, byte by byte while the word is ASCII: the same result as the
    // Unicode mapping.
    unsigned char high = 0;
    char* out = words_.data() + w;
    for (size_t i = 0; i < line.size(); ++i) {
      const auto c = static_cast<unsigned char>(line[i]);
      high |= c;
      out[i] = static_cast<char>(static_cast<unsigned>(c - 'A') < 26u ? c + ('a' - 'A') : c);
    }
    size_t length = line.size();
    if (high >= 0x80) {
      // Other blanks (no-break space, ...) and case in the Unicode way.
      std::string word = kiln::Text::ToLower(kiln::Text::Trim(line));
      if (word.empty()) continue;
      if (w + word.size() + 1 > words_.size()) words_.resize(std::max(words_.size() * 2, w + word.size() + 1));
      std::memcpy(words_.data() + w, word.data(), word.size());
      length = word.size();
    }
    pending.push_back({offset, static_cast<uint32_t>(Hash(std::string_view(words_.data() + w, length)))});
    w += length;
    words_[w++] = '\n';
  }
  words_.resize(w);
  Grow(pending.size());
  const size_t mask = index_.size() - 1;
  constexpr size_t kAhead = 8;
  bool repeats = false;
  for (size_t i = 0; i < pending.size(); ++i) {
    if (i + kAhead < pending.size()) __builtin_prefetch(&index_[pending[i + kAhead].hash & mask], 1);
    const Pending& p = pending[i];
    const size_t end = i + 1 < pending.size() ? pending[i + 1].offset : words_.size();
    const size_t slot = FindFrom(p.hash & mask, std::string_view(words_).substr(p.offset, end - 1 - p.offset));
    if (index_[slot] != kEmpty) {
      repeats = true;
      continue;
    }
    index_[slot] = p.offset;
    ++size_;
  }
  if (repeats) DropRepeats();
  words_.shrink_to_fit();
}

void WordSet::DropRepeats() {
  // A repeated word is kept once: the buffer is written again with the words the
  // index holds, in their order, and the index taken again.
  std::vector<uint32_t> kept;
  kept.reserve(size_);
  for (uint32_t offset : index_)
    if (offset != kEmpty) kept.push_back(offset);
  std::sort(kept.begin(), kept.end());
  std::string words;
  words.reserve(words_.size());
  for (uint32_t offset : kept) {
    const size_t end = words_.find('\n', offset);
    words.append(words_, offset, end - offset + 1);
  }
  words_ = std::move(words);
  std::fill(index_.begin(), index_.end(), kEmpty);
  size_ = 0;
  for (size_t offset = 0; offset < words_.size();) {
    const size_t end = words_.find('\n', offset);
    Index(static_cast<uint32_t>(offset), end - offset);
    offset = end + 1;
  }
}

bool WordSet::Contains(std::string_view word) const {
  if (word.empty() || index_.empty() || word.find('\n') != std::string_view::npos) return false;
  return index_[Find(word)] != kEmpty;
}

void WordSet::Insert(std::string_view word) {
  if (word.empty() || word.find('\n') != std::string_view::npos || Contains(word)) return;
  auto offset = static_cast<uint32_t>(words_.size());
  words_ += word;
  words_.push_back('\n');
  Index(offset, word.size());
}

}  // namespace Corvane::Models::Data
