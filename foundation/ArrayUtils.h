#pragma once
// A lazily shuffled sequence.
#include <cstddef>
#include <iterator>
#include <memory>
#include <random>
#include <ranges>
#include <utility>
#include <vector>

namespace Corvane::Utils {

// Enumerating it copies the source (read once, when enumeration begins) and
// produces its items in a random order drawn from the generator, one draw
// per item produced. Nothing is read or drawn before begin(); each begin()
// starts a new enumeration. Keeps a reference to the generator, and to the
// source when it was given as an lvalue: both must outlive the enumeration.
template <std::ranges::input_range Source, class Generator>
class ShuffledSequence {
  using Item = std::ranges::range_value_t<Source>;

  struct Walk {
    std::vector<Item> items;
    size_t remaining = 0;  // items[0, remaining) are not produced yet
    Item current{};
    Generator* generator = nullptr;

    // Picks j in [0, i] for i = remaining - 1, produces items[j] and moves
    // items[i] into its place.
    void Step() {
      const size_t i = remaining - 1;
      const size_t j = std::uniform_int_distribution<size_t>(0, i)(*generator);
      current = std::move(items[j]);
      if (j != i) items[j] = std::move(items[i]);
      remaining = i;
    }
  };

 public:
  class iterator {
   public:
    using value_type = Item;
    using difference_type = std::ptrdiff_t;
    using iterator_concept = std::input_iterator_tag;

    iterator() = default;
    const Item& operator*() const { return walk_->current; }
    iterator& operator++() {
      if (walk_->remaining == 0) walk_.reset();
      else walk_->Step();
      return *this;
    }
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const { return !walk_; }

   private:
    friend class ShuffledSequence;
    explicit iterator(std::shared_ptr<Walk> walk) : walk_(std::move(walk)) {}
    std::shared_ptr<Walk> walk_;
  };

  ShuffledSequence(Source&& source, Generator& generator)
      : source_(std::views::all(std::forward<Source>(source))), generator_(&generator) {}

  iterator begin() {
    auto walk = std::make_shared<Walk>();
    for (auto&& item : source_) walk->items.push_back(item);
    if (walk->items.empty()) return iterator();
    walk->remaining = walk->items.size();
    walk->generator = generator_;
    walk->Step();
    return iterator(std::move(walk));
  }
  std::default_sentinel_t end() const { return {}; }

 private:
  std::views::all_t<Source> source_;
  Generator* generator_;
};

class ArrayUtils {
 public:
  template <std::ranges::input_range Source, class Generator>
  static ShuffledSequence<Source, Generator> Shuffle(Source&& source, Generator& generator) {
    return ShuffledSequence<Source, Generator>(std::forward<Source>(source), generator);
  }
};

}  // namespace Corvane::Utils
