/*
 * Maps a direction to a unit step; the 2D form is cut from the 3D one, so both follow one table.
 */
#include "foundation/VectorHelper.h"

namespace Corvane::Utils::KilnData {

kiln::Vector3 VectorHelper::GetVector3(Direction direction) {
  switch (direction) {
    case Direction::Up: return {0, 1, 0};
    case Direction::Down: return {0, -1, 0};
    case Direction::Left: return {-1, 0, 0};
    case Direction::Right: return {1, 0, 0};
    // Up combined with Left matches no case and gives zero, not a diagonal.
    default: return {0, 0, 0};
  }
}

kiln::Vector2 VectorHelper::GetVector2(Direction direction) { return GetVector3(direction).XY(); }

}  // namespace Corvane::Utils::KilnData
