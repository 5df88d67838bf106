#pragma once
// A pointer that plays a looping swipe or tap gesture, with a particle trail on the
// swipe: the hint of a gesture outside an overlay. Its tweens are keyed by the view,
// so a new gesture or a hide replaces whatever it was playing.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace kiln {
class CanvasGroup;
class ParticleSystem;
class Sequence;
}  // namespace kiln

namespace Corvane::Tutorials {

class GameTutorialPointerView : public kiln::Component {
 public:
  // Scene value: the trail drawn behind a swipe (optional).
  kiln::Ref<kiln::ParticleSystem> trailParticleSystem;

  // Loops a swipe from `from` to `to` (world positions) along a slightly curved way.
  void PlaySwipeAnimation(kiln::Vector3 from, kiln::Vector3 to);
  // Loops a tap at `position`, the pointer turned by `angle` degrees about z.
  void PlayTapAnimation(kiln::Vector3 position, float angle);
  // Stops the gesture and deactivates the view.
  void Hide();

  // The five points of the swipe's way, for `from` and `to`.
  static std::vector<kiln::Vector3> SwipePath(kiln::Vector3 from, kiln::Vector3 to);

 private:
  kiln::CanvasGroup& Group();
  void StopTweens();
  void ShowAt(kiln::Vector3 position, kiln::Vector3 scale);

  kiln::CanvasGroup* group_ = nullptr;
};

}  // namespace Corvane::Tutorials
