#pragma once
// A cell position on the letter grid.
#include <cstddef>
#include <functional>
#include <string>

namespace Quorvex::Utils {

class IntVector2 {
 public:
  int x = 0;
  int y = 0;

  IntVector2() = default;
  IntVector2(int x_, int y_) : x(x_), y(y_) {}

  // Row and column of cell `index` in a grid numbered row by row, `size`
  // cells wide (size > 0): (index / size, index % size).
  static IntVector2 MatrixPosition(int index, int size);

  bool operator==(const IntVector2&) const = default;
  // y XOR (x * 397), the value stored tables were keyed with.
  int GetHashCode() const;
  // "(x, y)".
  std::string ToString() const;
};

}  // namespace Quorvex::Utils

template <>
struct std::hash<Quorvex::Utils::IntVector2> {
  size_t operator()(const Quorvex::Utils::IntVector2& v) const noexcept {
    return static_cast<size_t>(v.GetHashCode());
  }
};
