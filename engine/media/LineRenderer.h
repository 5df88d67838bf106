#pragma once
// A line through points in the world (or local space with `useWorldSpace` off),
// with widths and colours from its start to its end.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/media/Material.h"

namespace kiln {

class LineRenderer : public Component {
 public:
  bool useWorldSpace = true;
  bool loop = false;
  float startWidth = 1, endWidth = 1;
  Color startColor = Color::White(), endColor = Color::White();
  MaterialPtr material;
  int sortingOrder = 0;
  std::string sortingLayerName = "Default";

  int PositionCount() const { return static_cast<int>(positions_.size()); }
  // Growing adds points at the origin; shrinking drops the last ones.
  void SetPositionCount(int count) { positions_.resize(count < 0 ? 0 : static_cast<size_t>(count)); }
  Vector3 GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? positions_[static_cast<size_t>(index)] : Vector3{};
  }
  // Out-of-range indexes are ignored.
  void SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < PositionCount()) positions_[static_cast<size_t>(index)] = p;
  }
  void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }
  const std::vector<Vector3>& Positions() const { return positions_; }

 private:
  std::vector<Vector3> positions_;
};

}  // namespace kiln
