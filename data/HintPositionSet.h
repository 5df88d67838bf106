#pragma once
// The open letter indexes of a word: a set that remembers the order its members
// were added in, because the stored crossword lists them in the order the letters
// were opened. Words are short, so a plain vector serves.
#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Corvane::Models::Data {

class HintPositionSet {
 public:
  HintPositionSet() = default;
  HintPositionSet(std::initializer_list<int> positions) {
    for (int p : positions) insert(p);
  }

  // False when the index was there already (its place stays).
  bool insert(int position) {
    if (contains(position)) return false;
    items_.push_back(position);
    return true;
  }
  bool contains(int position) const { return std::find(items_.begin(), items_.end(), position) != items_.end(); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() { items_.clear(); }
  std::vector<int>::const_iterator begin() const { return items_.begin(); }
  std::vector<int>::const_iterator end() const { return items_.end(); }
  // The members in the order they were added.
  const std::vector<int>& InOrder() const { return items_; }

  bool operator==(const HintPositionSet& other) const { return items_ == other.items_; }

 private:
  std::vector<int> items_;
};

}  // namespace Corvane::Models::Data
