/*
 * Holds two lookup tables as function-local statics, each built on its first call and handed out
 * by reference from then on.
 */
#include "foundation/Consts.h"

namespace Corvane::Utils {

using Quorvex::Utils::IntVector2;

const std::array<IntVector2, 8>& Consts::DirectionSteps() {
  // The four straight steps come before the four diagonals, so indices 0 to 3 reach only side
  // neighbours.
  static const std::array<IntVector2, 8> steps{IntVector2(0, 1),  IntVector2(1, 0),  IntVector2(-1, 0),
                                               IntVector2(0, -1), IntVector2(1, 1),  IntVector2(1, -1),
                                               IntVector2(-1, 1), IntVector2(-1, -1)};
  return steps;
}

const std::map<std::string, int>& Consts::DictionariesVersion() {
  static const std::map<std::string, int> versions{{"en", 3}, {"ru", 0}, {"de", 0}, {"fr", 0},
                                                   {"es", 0}, {"pt", 1}, {"it", 0}};
  return versions;
}

}  // namespace Corvane::Utils
