/*
 * Moves a position along waypoints so that equal progress covers equal distance, whatever the
 * spacing of the points. Start puts the current position before the listed points and has Build
 * measure the segments; until then Apply has no points and writes nothing. Apply turns progress
 * into a distance, PointAt turns that into a position through the tables, and Face and ReportTo
 * follow with the rotation and the waypoint callbacks.
 */
#include "engine/tween/Path.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace kiln::detail {
namespace {
constexpr double kRad2Deg = 180.0 / std::numbers::pi;

// Passes through p1 at t 0 and p2 at t 1; p0 and p3 only bend the curve between them.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
         0.5f;
}
}  // namespace

PathDriver::PathDriver(std::function<Vector3()> getPosition, std::function<void(Vector3)> setPosition,
                       std::function<void(Quaternion)> setRotation, std::vector<Vector3> waypoints, PathType type,
                       PathMode mode, int resolution)
    : get_(std::move(getPosition)),
      set_(std::move(setPosition)),
      setRotation_(std::move(setRotation)),
      listed_(std::move(waypoints)),
      type_(type),
      mode_(mode),
      resolution_(std::max(1, resolution)) {}

double PathDriver::Distance() const { return Length(); }

void PathDriver::Start() {
  points_.clear();
  points_.push_back(get_ ? get_() : Vector3{});
  points_.insert(points_.end(), listed_.begin(), listed_.end());
  Build();
  // Below any distance, so a first waypoint lying on the start, at distance 0, is still reported.
  lastDistance_ = -1;
}

Vector3 PathDriver::SegmentPoint(size_t s, double t) const {
  const Vector3& a = points_[s];
  const Vector3& b = points_[s + 1];
  if (type_ == PathType::Linear) return a + (b - a) * static_cast<float>(t);
  if (a == b) return a;  // a repeated point: no curve, no length
  // The neighbours that shape the curve, skipping repeats of the segment's own ends.
  const size_t last = points_.size() - 1;
  // A closed path takes the missing neighbour from across the joint, which keeps the curve smooth
  // there.
  const bool closed = last >= 2 && points_.front() == points_.back();
  std::optional<Vector3> before, after;
  for (size_t i = s; i-- > 0;)
    if (!(points_[i] == a)) {
      before = points_[i];
      break;
    }
  for (size_t i = s + 2; i <= last; ++i)
    if (!(points_[i] == b)) {
      after = points_[i];
      break;
    }
  // An open end mirrors the segment's other point instead: a at 0 and b at 10 give a neighbour at
  // -10.
  if (!before) before = closed && s == 0 ? points_[last - 1] : a * 2.0f - b;
  if (!after) after = closed && s + 1 == last ? points_[1] : b * 2.0f - a;
  return CatmullRom(*before, a, b, *after, static_cast<float>(t));
}

// Each segment owns resolution_ + 1 samples, all measured from the path's start. Straight segments
// of 10 and 20 at resolution 2 give samples 0, 5, 10, 10, 20, 30 and cumulative 10, 30. The
// repeated 10 lets PointAt read row[i - 1] without leaving the segment's row.
void PathDriver::Build() {
  samples_.clear();
  cumulative_.clear();
  double total = 0;
  for (size_t s = 0; s + 1 < points_.size(); ++s) {
    Vector3 prev = points_[s];
    samples_.push_back(total);
    for (int i = 1; i <= resolution_; ++i) {
      Vector3 p = SegmentPoint(s, static_cast<double>(i) / resolution_);
      total += Vector3::Distance(prev, p);
      samples_.push_back(total);
      prev = p;
    }
    cumulative_.push_back(total);
  }
}

Vector3 PathDriver::PointAt(double d) const {
  if (cumulative_.empty()) return points_.empty() ? Vector3{} : points_.back();
  if (d >= cumulative_.back()) return points_.back();
  if (d <= 0) return points_.front();
  // Picks the first segment ending beyond d, so a distance exactly on a joint belongs to the next
  // segment and segments without length are passed over.
  size_t s = static_cast<size_t>(std::upper_bound(cumulative_.begin(), cumulative_.end(), d) - cumulative_.begin());
  s = std::min(s, cumulative_.size() - 1);
  const double* row = &samples_[s * (resolution_ + 1)];
  for (int i = 1; i <= resolution_; ++i) {
    if (row[i] >= d) {
      // With the lengths above, d 15 falls halfway between samples 10 and 20 of the second
      // segment, giving t 0.25.
      double span = row[i] - row[i - 1];
      double f = span > 0 ? (d - row[i - 1]) / span : 1;
      return SegmentPoint(s, (i - 1 + f) / resolution_);
    }
  }
  return points_[s + 1];
}

void PathDriver::Face(Vector3 from, Vector3 to) {
  Vector3 d = to - from;
  // Too short a step has no usable direction, as at the path's end where the point ahead meets the
  // position; the last rotation stays.
  if (!setRotation_ || d.Magnitude() < 1e-6f) return;
  switch (mode_) {
    case PathMode::Ignore: return;
    case PathMode::TopDown2D:
      setRotation_(Quaternion::Euler({0, 0, static_cast<float>(std::atan2(d.y, d.x) * kRad2Deg)}));
      return;
    case PathMode::Sidescroller2D:
      // Leftward travel turns half round and measures the slope with x mirrored, so (-1, 1) tilts
      // by 45 degrees, not 135.
      if (d.x < 0)
        setRotation_(Quaternion::Euler({0, 180, static_cast<float>(std::atan2(d.y, -d.x) * kRad2Deg)}));
      else
        setRotation_(Quaternion::Euler({0, 0, static_cast<float>(std::atan2(d.y, d.x) * kRad2Deg)}));
      return;
    case PathMode::Full3D: {
      float len = d.Magnitude();
      // Rounding can push the ratio just past 1, where asin would give NaN.
      float pitch = static_cast<float>(-std::asin(std::clamp(d.y / len, -1.0f, 1.0f)) * kRad2Deg);
      float yaw = static_cast<float>(std::atan2(d.x, d.z) * kRad2Deg);
      setRotation_(Quaternion::Euler({pitch, yaw, 0}));
      return;
    }
  }
}

void PathDriver::Apply(float e, int, std::vector<TweenCallback>& out) {
  if (points_.empty() || !set_) return;
  const double length = Length();
  const double d = std::clamp(static_cast<double>(e), 0.0, 1.0) * length;
  Vector3 p = e >= 1 ? points_.back() : PointAt(d);
  set_(p);
  // lookAhead_ is a fraction of the whole length: 0.1 on a path of 30 looks 3 units ahead.
  if (lookAhead_ > 0 && mode_ != PathMode::Ignore) Face(p, PointAt(std::min(length, d + lookAhead_ * length)));

  ReportTo(d, out);
}

void PathDriver::LoopEnded(std::vector<TweenCallback>& out) {
  if (!points_.empty()) ReportTo(Length(), out);
}

void PathDriver::ReportTo(double d, std::vector<TweenCallback>& out) {
  if (onWaypoint_ && d > lastDistance_) {
    // Listed point i is the end of segment i (segment 0 runs from the start to it).
    for (size_t i = 0; i < listed_.size() && i < cumulative_.size(); ++i) {
      double at = cumulative_[i];
      if (at > lastDistance_ && at <= d) out.push_back([f = onWaypoint_, i] { f(static_cast<int>(i)); });
    }
  }
  // Stored on backward moves too, so a waypoint crossed forwards again is reported again.
  lastDistance_ = d;
}

}  // namespace kiln::detail
