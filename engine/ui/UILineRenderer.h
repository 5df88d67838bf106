#pragma once
// A polyline drawn on a canvas through points in the rect's local space.
#include <vector>

#include "engine/ui/Graphic.h"

namespace kiln {

class UILineRenderer : public Graphic {
 public:
  float lineThickness = 2;
  bool loop = false;

  const std::vector<Vector2>& Points() const { return points_; }
  void SetPoints(std::vector<Vector2> points) { points_ = std::move(points); }
  void AddPoint(Vector2 p) { points_.push_back(p); }
  void ClearPoints() { points_.clear(); }
  // Summed segment lengths (closing segment included when looped).
  float Length() const;

 private:
  std::vector<Vector2> points_;
};

inline float UILineRenderer::Length() const {
  float total = 0;
  for (size_t i = 1; i < points_.size(); ++i) total += Vector2::Distance(points_[i - 1], points_[i]);
  if (loop && points_.size() > 2) total += Vector2::Distance(points_.back(), points_.front());
  return total;
}

}  // namespace kiln
