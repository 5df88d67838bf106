#include "data/WordSet.h"

#include <algorithm>

#include "engine/Text.h"

namespace Corvane::Models::Data {
namespace {

bool IsAsciiBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

std::string_view WordSet::At(uint32_t offset) const {
  size_t end = words_.find('\n', offset);
  return std::string_view(words_).substr(offset, end - offset);
}

void WordSet::Clear() {
  words_.clear();
  words_.shrink_to_fit();
  index_.clear();
  index_.shrink_to_fit();
}

void WordSet::Assign(std::string_view text) {
  words_.clear();
  index_.clear();
  words_.reserve(text.size() + 1);
  index_.reserve(static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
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
      for (char c : line) words_.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    } else {
      // Other blanks (no-break space, ...) and case in the Unicode way.
      std::string word = kiln::Text::ToLower(kiln::Text::Trim(line));
      if (word.empty()) continue;
      words_ += word;
    }
    words_.push_back('\n');
    index_.push_back(offset);
  }
  Sort();
  words_.shrink_to_fit();
  index_.shrink_to_fit();
}

void WordSet::Sort() {
  std::sort(index_.begin(), index_.end(), [this](uint32_t a, uint32_t b) { return At(a) < At(b); });
  index_.erase(std::unique(index_.begin(), index_.end(), [this](uint32_t a, uint32_t b) { return At(a) == At(b); }),
               index_.end());
}

bool WordSet::Contains(std::string_view word) const {
  if (word.empty() || word.find('\n') != std::string_view::npos) return false;
  auto it = std::lower_bound(index_.begin(), index_.end(), word,
                             [this](uint32_t offset, std::string_view w) { return At(offset) < w; });
  return it != index_.end() && At(*it) == word;
}

void WordSet::Insert(std::string_view word) {
  if (word.empty() || word.find('\n') != std::string_view::npos || Contains(word)) return;
  index_.push_back(static_cast<uint32_t>(words_.size()));
  words_ += word;
  words_.push_back('\n');
  Sort();
}

}  // namespace Corvane::Models::Data
