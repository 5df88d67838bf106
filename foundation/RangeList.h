#pragma once
// A weighted list: each entry is picked with probability weight / sum.
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/Random.h"

namespace Corvane::Utils {

template <class T>
struct Range {
  int Weight = 0;
  T StoredValue{};
};

template <class T>
class RangeList {
 public:
  size_t Count() const { return rangeList_.size(); }
  bool IsEmpty() const { return rangeList_.empty(); }
  int WeightSum() const { return weightSum_; }

  // Weights are expected to be positive; a weight of 0 is ignored.
  void Add(int weight, T value) {
    if (weight == 0) return;
    rangeList_.push_back(Range<T>{weight, std::move(value)});
    weightSum_ += weight;
  }

  // Picks with a draw in [0, 1] from the engine's shared random source.
  T Evaluate(bool removeSelected) { return Evaluate(kiln::Random::Value(), removeSelected); }

  // Picks the entry whose cumulative weight range holds time x sum, time in
  // [0, 1]; time 1 picks the last entry. An empty list throws
  // std::out_of_range: callers test IsEmpty first.
  T Evaluate(float time, bool removeSelected) {
    const int kLimit = std::min(static_cast<int>(static_cast<float>(weightSum_) * time), weightSum_ - 1);
    int total = 0;
    for (size_t i = 0; i < rangeList_.size(); ++i) {
      total += rangeList_[i].Weight;
      if (kLimit >= total) continue;
      T value = rangeList_[i].StoredValue;
      if (removeSelected) {
        weightSum_ -= rangeList_[i].Weight;
        rangeList_.erase(rangeList_.begin() + static_cast<std::ptrdiff_t>(i));
      }
      return value;
    }
    throw std::out_of_range("RangeList: no entry to select");
  }

 private:
  std::vector<Range<T>> rangeList_;
  int weightSum_ = 0;
};

}  // namespace Corvane::Utils
