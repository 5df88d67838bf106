/*
 * Turns a list of world points into a smooth line. UpdatePath stores the points with the pointer
 * last, then each Update runs them through BuildCurve and hands the samples to the line renderer
 * that Start looked up. Without a renderer the drawing steps do nothing, but the points are still
 * kept.
 */
#include "game/alphabet/PathDrawer.h"

#include "engine/GameObject.h"

namespace Corvane::Screens::Game::Alphabet {

namespace {

kiln::Vector3 Bezier(kiln::Vector3 p0, kiln::Vector3 c1, kiln::Vector3 c2, kiln::Vector3 p1, float t) {
  // The four weights add up to 1 for every t, so the curve starts on p0 at t = 0 and ends on p1 at
  // t = 1.
  const float u = 1 - t;
  return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t);
}

// A fifth of the way from a to b, flat in z: the length of a Bezier handle.
kiln::Vector3 Handle(kiln::Vector3 a, kiln::Vector3 b) {
  kiln::Vector3 d = (b - a) / 5.0f;
  d.z = 0;
  return d;
}

kiln::Vector3 Flat(kiln::Vector3 v) {
  v.z = 0;
  return v;
}

}  // namespace

void PathDrawer::UpdatePath(const std::vector<kiln::Vector3>& points, kiln::Vector3 pointer) {
  path_.assign(points.begin(), points.end());
  path_.push_back(pointer);
}

void PathDrawer::ClearPath() {
  path_.clear();
  if (auto* line = lineRenderer_.Get()) line->SetPositionCount(0);
}

std::vector<kiln::Vector3> PathDrawer::BuildCurve(const std::vector<kiln::Vector3>& points, int samplesPerSegment) {
  std::vector<kiln::Vector3> out;
  const size_t count = points.size();
  // One sample per segment would make the division by samplesPerSegment - 1 below a division by
  // zero.
  if (count < 2 || samplesPerSegment < 2) return out;
  out.reserve((count - 1) * static_cast<size_t>(samplesPerSegment));
  // The first segment has no point before it, so its first handle sits on the point itself.
  kiln::Vector3 outgoing = points[0];
  for (size_t k = 0; k + 1 < count; ++k) {
    kiln::Vector3 second = points[k + 1];
    kiln::Vector3 next = outgoing;
    // At an inner point the two handles lie opposite each other along the line between its
    // neighbours, so the curve passes without a corner. For (0,0), (5,5), (10,0) the offset is
    // (2,0): the first segment arrives by (3,5) and the second leaves by (7,5).
    if (k + 2 < count) {
      const kiln::Vector3 m = Handle(points[k], points[k + 2]);
      second = Flat(points[k + 1] - m);
      next = Flat(points[k + 1] + m);
    }
    for (int i = 0; i < samplesPerSegment; ++i) {
      // Both ends are sampled, so an inner point is emitted twice: three points at 20 samples give
      // 40 entries.
      const float t = static_cast<float>(i) / static_cast<float>(samplesPerSegment - 1);
      out.push_back(Bezier(points[k], outgoing, second, points[k + 1], t));
    }
    outgoing = next;
  }
  return out;
}

void PathDrawer::Start() {
  lineRenderer_ = GetComponent<kiln::LineRenderer>();
  if (auto* line = lineRenderer_.Get()) line->useWorldSpace = true;
  ApplyLook();
}

void PathDrawer::Update() {
  ApplyLook();
  auto* line = lineRenderer_.Get();
  if (!line || path_.size() < 2) return;
  linePoints_ = BuildCurve(path_, numberOfPoints);
  line->SetPositions(linePoints_);
}

void PathDrawer::ApplyLook() {
  auto* line = lineRenderer_.Get();
  if (!line) return;
  line->startColor = line->endColor = color;
  line->startWidth = line->endWidth = width;
}

}  // namespace Corvane::Screens::Game::Alphabet
