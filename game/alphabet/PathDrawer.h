#pragma once
// A world-space curve through points, kept for tutorials that re-parent it; the
// game never fills it. The curve is a chain of cubic Bezier segments through the
// points, `numberOfPoints` samples per segment (both ends included), rebuilt every
// frame while there are at least two points.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/media/LineRenderer.h"

namespace Corvane::Screens::Game::Alphabet {

class PathDrawer : public kiln::Component {
 public:
  kiln::Color color = kiln::Color::White();
  float width = 0.2f;
  int numberOfPoints = 20;

  // The points followed by the pointer.
  void UpdatePath(const std::vector<kiln::Vector3>& points, kiln::Vector3 pointer);
  // Empties the points and the line.
  void ClearPath();

  const std::vector<kiln::Vector3>& Path() const { return path_; }
  // The samples of the curve through the points (empty for fewer than two).
  static std::vector<kiln::Vector3> BuildCurve(const std::vector<kiln::Vector3>& points, int samplesPerSegment);

 protected:
  void Start() override;
  void Update() override;

 private:
  void ApplyLook();

  std::vector<kiln::Vector3> path_;
  kiln::Ref<kiln::LineRenderer> lineRenderer_;
  std::vector<kiln::Vector3> linePoints_;
};

}  // namespace Corvane::Screens::Game::Alphabet
