/*
 * Converts between Euler angles in degrees and quaternions; both directions must keep the same z,
 * x, y order.
 */
#include "engine/Math.h"

#include <numbers>

namespace kiln {
namespace {
constexpr float kDeg2Rad = std::numbers::pi_v<float> / 180.0f;
constexpr float kRad2Deg = 180.0f / std::numbers::pi_v<float>;

Quaternion AxisAngle(float ax, float ay, float az, float degrees) {
  float half = degrees * kDeg2Rad * 0.5f;
  float s = std::sin(half);
  return {ax * s, ay * s, az * s, std::cos(half)};
}

// Brings an angle into [0, 360): -90 becomes 270, and 359.9996 snaps to 0 so rounding noise does
// not show as a full turn.
float Wrap360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  if (r >= 359.9995f) r = 0;
  return r;
}
}  // namespace

Quaternion Quaternion::Euler(Vector3 d) {
  // Rotation order z, x, y: q = qy * qx * qz.
  return AxisAngle(0, 1, 0, d.y) * AxisAngle(1, 0, 0, d.x) * AxisAngle(0, 0, 1, d.z);
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler() for the z-x-y order.
  float sinX = 2.0f * (w * x - y * z);
  float ex, ey, ez;
  // With x at ±90 degrees, y and z turn about the same axis, so z is set to 0 and y carries the
  // whole turn.
  if (std::fabs(sinX) >= 0.99999f) {
    ex = std::copysign(90.0f, sinX);
    ey = std::atan2(2.0f * (w * y - x * z), 1.0f - 2.0f * (y * y + z * z)) * kRad2Deg;
    ez = 0;
  } else {
    ex = std::asin(sinX) * kRad2Deg;
    ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRad2Deg;
    ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRad2Deg;
  }
  return {Wrap360(ex), Wrap360(ey), Wrap360(ez)};
}

}  // namespace kiln
