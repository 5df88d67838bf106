#include "foundation/IntVector2.h"

#include <cstdint>

namespace Quorvex::Utils {

IntVector2 IntVector2::MatrixPosition(int index, int size) { return IntVector2(index / size, index % size); }

int IntVector2::GetHashCode() const {
  // Wrapping multiplication, as the original integer arithmetic does.
  const auto scaled = static_cast<uint32_t>(x) * 397u;
  return static_cast<int>(static_cast<uint32_t>(y) ^ scaled);
}

std::string IntVector2::ToString() const { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

}  // namespace Quorvex::Utils
