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
  return offset + word.size() < used_ && words_[offset + word.size()] == '\n' &&
         std::memcmp(words_.get() + offset, word.data(), word.size()) == 0;
}

std::string_view WordSet::WordAt(uint32_t offset) const {
  const char* begin = words_.get() + offset;
  return std::string_view(begin, static_cast<const char*>(std::memchr(begin, '\n', used_ - offset)) - begin);
}

size_t WordSet::Find(std::string_view word) const { return FindFrom(Hash(word) & (index_.size() - 1), word); }

size_t WordSet::FindFrom(size_t slot, std::string_view word) const {
  const size_t mask = index_.size() - 1;
  for (;; slot = (slot + 1) & mask)
    if (index_[slot] == kEmpty || Equals(index_[slot], word)) return slot;
}

void WordSet::Resize(size_t words) {
  size_t slots = 16;
  while (slots * 2 < words * 3) slots *= 2;
  if (slots == index_.size()) return;
  std::vector<uint32_t> old = std::move(index_);
  index_.assign(slots, kEmpty);
  for (uint32_t offset : old)
    if (offset != kEmpty) index_[Find(WordAt(offset))] = offset;
}

void WordSet::Reallocate(size_t capacity) {
  auto words = std::make_unique_for_overwrite<char[]>(capacity);
  if (used_ > 0) std::memcpy(words.get(), words_.get(), used_);
  words_ = std::move(words);
  capacity_ = capacity;
}

bool WordSet::Index(uint32_t offset, size_t length) {
  if ((size_ + 1) * 3 > index_.size() * 2) Resize(size_ + 1);
  size_t slot = Find(std::string_view(words_.get() + offset, length));
  if (index_[slot] != kEmpty) return false;
  index_[slot] = offset;
  ++size_;
  return true;
}

void WordSet::Clear() {
  words_.reset();
  used_ = 0;
  capacity_ = 0;
  index_.clear();
  index_.shrink_to_fit();
  size_ = 0;
}

void WordSet::Assign(std::string_view text) {
  Clear();
  // Sized once from the text: the buffer holds at most the text and a last '\n' (an
  // ASCII word lower-cases to its own length), and the lines bound the words, so the
  // index is made at its final size and no word is moved to grow it.
  const size_t lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  Reallocate(text.size() + 1);
  Resize(lines);
  const size_t mask = index_.size() - 1;
  size_t w = 0;
  // A word is placed in the index a few words after it is read, its slot asked for
  // when it is read, so the slots' cache misses overlap instead of coming one after
  // the other. A repeat's bytes are taken out of the buffer, the words read after it
  // moved down over them.
  struct Read {
    uint32_t offset;
    uint32_t length;
    size_t slot;  // where the probe starts
  };
  constexpr size_t kAhead = 8;
  Read ahead[kAhead];
  size_t first = 0;
  size_t waiting = 0;
  auto placeFirst = [&] {
    const Read& read = ahead[first];
    first = (first + 1) % kAhead;
    --waiting;
    const size_t slot = FindFrom(read.slot, std::string_view(words_.get() + read.offset, read.length));
    if (index_[slot] == kEmpty) {
      index_[slot] = read.offset;
      ++size_;
      return;
    }
    const size_t gap = read.length + 1;
    std::memmove(words_.get() + read.offset, words_.get() + read.offset + gap, w - read.offset - gap);
    w -= gap;
    used_ = w;
    for (size_t k = 0; k < waiting; ++k) ahead[(first + k) % kAhead].offset -= static_cast<uint32_t>(gap);
  };
  size_t start = 0;
  while (start <= text.size()) {
    if (waiting == kAhead) placeFirst();
    // The line copied to the cursor as it is found, lower case byte by byte (for
    // ASCII the same result as the Unicode mapping), then its blanks taken off.
    const char* in = text.data() + start;
    const size_t rest = text.size() - start;
    char* out = words_.get() + w;
    unsigned char high = 0;
    size_t n = 0;
    for (; n < rest && in[n] != '\n'; ++n) {
      const auto c = static_cast<unsigned char>(in[n]);
      high |= c;
      out[n] = static_cast<char>(static_cast<unsigned>(c - 'A') < 26u ? c + ('a' - 'A') : c);
    }
    std::string_view line(in, n);
    start += n + 1;
    size_t lead = 0;
    while (lead < line.size() && IsAsciiBlank(line[lead])) ++lead;
    line.remove_prefix(lead);
    while (!line.empty() && IsAsciiBlank(line.back())) line.remove_suffix(1);
    if (line.empty()) continue;
    if (lead > 0) std::memmove(out, out + lead, line.size());
    size_t length = line.size();
    if (high >= 0x80) {
      // Other blanks (no-break space, ...) and case in the Unicode way; a word that
      // lower-cases longer than it was grows the buffer.
      std::string word = kiln::Text::ToLower(kiln::Text::Trim(line));
      if (word.empty()) continue;
      // Room for this word and, after it, every byte of the text still to come.
      const size_t need = w + word.size() + 2 + (start < text.size() ? text.size() - start : 0);
      if (need > capacity_) {
        used_ = w;
        Reallocate(std::max(capacity_ * 2, need));
      }
      std::memcpy(words_.get() + w, word.data(), word.size());
      length = word.size();
    }
    words_[w + length] = '\n';
    const size_t slot = Hash(std::string_view(words_.get() + w, length)) & mask;
    __builtin_prefetch(index_.data() + slot, 1);
    ahead[(first + waiting) % kAhead] = {static_cast<uint32_t>(w), static_cast<uint32_t>(length), slot};
    ++waiting;
    w += length + 1;
    used_ = w;  // a word's '\n' is what a comparison ends on
  }
  while (waiting > 0) placeFirst();
  used_ = w;
  // Blank lines and repeats leave room: the index and buffer come down to the words.
  Resize(size_);
  if (capacity_ - used_ > used_ / 16) Reallocate(used_);
}

bool WordSet::Contains(std::string_view word) const {
  if (word.empty() || index_.empty() || word.find('\n') != std::string_view::npos) return false;
  return index_[Find(word)] != kEmpty;
}

void WordSet::Insert(std::string_view word) {
  if (word.empty() || word.find('\n') != std::string_view::npos || Contains(word)) return;
  auto offset = static_cast<uint32_t>(used_);
  if (used_ + word.size() + 1 > capacity_) Reallocate(std::max(capacity_ * 2, used_ + word.size() + 1));
  std::memcpy(words_.get() + used_, word.data(), word.size());
  words_[used_ + word.size()] = '\n';
  used_ += word.size() + 1;
  Index(offset, word.size());
}

}  // namespace Corvane::Models::Data
