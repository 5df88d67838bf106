#include "data/WordSet.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "engine/Text.h"

namespace Corvane::Models::Data {
namespace {

bool IsAsciiBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

size_t Hash(std::string_view word) { return std::hash<std::string_view>{}(word); }

}  // namespace

bool WordSet::Equals(uint32_t offset, std::string_view word) const {
  return offset + word.size() < words_.size() && words_[offset + word.size()] == '\n' &&
         std::memcmp(words_.data() + offset, word.data(), word.size()) == 0;
}

size_t WordSet::Find(std::string_view word) const {
  size_t mask = index_.size() - 1;
  for (size_t slot = Hash(word) & mask;; slot = (slot + 1) & mask)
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
  Grow(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    start = end + 1;
    while (!line.empty() && IsAsciiBlank(line.front())) line.remove_prefix(1);
    while (!line.empty() && IsAsciiBlank(line.back())) line.remove_suffix(1);
    if (line.empty()) continue;
    bool ascii = std::none_of(line.begin(), line.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    auto offset = static_cast<uint32_t>(words_.size());
    if (ascii) {
      // The common case, byte by byte; the same result as the Unicode mapping.
      words_.append(line);
      for (size_t i = offset; i < words_.size(); ++i)
        if (words_[i] >= 'A' && words_[i] <= 'Z') words_[i] = static_cast<char>(words_[i] - 'A' + 'a');
    } else {
      // Other blanks (no-break space, ...) and case in the Unicode way.
      std::string word = kiln::Text::ToLower(kiln::Text::Trim(line));
      if (word.empty()) continue;
      words_ += word;
    }
    size_t length = words_.size() - offset;
    words_.push_back('\n');
    // A repeated word is kept once: its copy leaves the buffer again.
    if (!Index(offset, length)) words_.resize(offset);
  }
  words_.shrink_to_fit();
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
