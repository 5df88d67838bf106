#pragma once
// Path tweens: a way through listed points, walked at constant speed.
//
// The way starts at the position the object has when the tween starts, then passes
// through every listed point in order and ends exactly on the last one. A Catmull-Rom
// way goes through each point; its ends continue the first and last segments straight
// on, and a way whose last point is its first closes smoothly. Progress (after the
// ease) is mapped to length along the way, measured with `resolution` samples per
// segment; a segment of zero length (a first point equal to the start) takes no time.
//
// Orientation, only with a look-ahead (SetLookAhead) and a mode other than Ignore: the
// object faces the point `lookAhead` (a fraction of the way) ahead, clamped to the end;
// near the end, where that point is the object's own position, the last facing stays.
// The 2D modes turn about z only, with local +x forward: +x is 0 degrees, +y is 90.
// TopDown2D turns freely about z; Sidescroller2D keeps the object upright by turning it
// 180 degrees about y when it moves to the left. Full3D points local +z forward, with
// world up as up.
//
// Waypoint callbacks receive the index in the caller's list (0 = the first listed
// point, whether or not the way starts there), each once, in order, when the object
// reaches that point moving forwards; a large frame reports every index it passes, in
// every loop it passes. Each restart loop (of the tween or of its sequence) reports them
// all again from the start of the way, and so does each forwards loop of a yoyo.
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "engine/tween/TweenNode.h"

namespace kiln {

enum class PathType { Linear, CatmullRom };
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

namespace detail {

class PathDriver : public ValueDriver {
 public:
  PathDriver(std::function<Vector3()> getPosition, std::function<void(Vector3)> setPosition,
             std::function<void(Quaternion)> setRotation, std::vector<Vector3> waypoints, PathType type,
             PathMode mode, int resolution);
  void Start() override;
  void Apply(float e, int loop, std::vector<TweenCallback>& out) override;
  void Rewound() override { lastDistance_ = -1; }
  void LoopEnded(std::vector<TweenCallback>& out) override;
  double Distance() const override;

  void SetLookAhead(float lookAhead) { lookAhead_ = lookAhead; }
  void SetWaypointCallback(std::function<void(int)> callback) { onWaypoint_ = std::move(callback); }

  // The way's geometry, for tests and for speed-based lengths.
  Vector3 PointAt(double distance) const;
  double Length() const { return cumulative_.empty() ? 0 : cumulative_.back(); }

 private:
  Vector3 SegmentPoint(size_t segment, double t) const;
  void Build();
  void Face(Vector3 from, Vector3 to);
  // Asks for the listed points in (lastDistance_, d] and moves lastDistance_ to d.
  void ReportTo(double d, std::vector<TweenCallback>& out);

  std::function<Vector3()> get_;
  std::function<void(Vector3)> set_;
  std::function<void(Quaternion)> setRotation_;
  std::vector<Vector3> listed_;
  std::vector<Vector3> points_;  // the start, then the listed points
  PathType type_;
  PathMode mode_;
  int resolution_;
  float lookAhead_ = 0;
  std::function<void(int)> onWaypoint_;
  // Sampled lengths: samples_[s * (resolution + 1) + i] is the length from the start of
  // the way to sample i of segment s; cumulative_[s] the length at the end of segment s.
  std::vector<double> samples_;
  std::vector<double> cumulative_;
  double lastDistance_ = -1;
};

}  // namespace detail
}  // namespace kiln
