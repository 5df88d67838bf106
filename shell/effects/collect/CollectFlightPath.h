#pragma once
// The way a reward icon flies: from a jittered start to the end in the plane z = 0,
// through a middle point bent off the straight line by a random angle, walked as a
// Catmull-Rom path (2D side-view, resolution 10, ease in-quad).
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"

namespace Corvane::Views::VFX::Common::CollectItems {

class CollectFlightPath {
 public:
  // Start, middle and end. dx, dy are drawn from [-jitter, jitter], then the angle
  // from [-maxAngle, maxAngle] degrees: the middle is the start plus half the
  // start-to-end vector turned by it about z.
  static std::vector<kiln::Vector3> Bent(kiln::Vector3 start, kiln::Vector3 end, float jitter, float maxAngle);
  // Seconds to fly the straight distance at `speed` units per second; 0 for a speed
  // that is not positive (logged), so a bad template never makes an endless flight.
  static float Duration(const std::vector<kiln::Vector3>& points, float speed);
  // The path tween of `transform` through the points; it writes only while
  // `inUse` holds, so it never moves an effect that has gone back to its pool.
  static kiln::Tween Tween(kiln::Ref<kiln::Transform> transform, std::vector<kiln::Vector3> points, float duration,
                           std::function<bool()> inUse);
};

}  // namespace Corvane::Views::VFX::Common::CollectItems
