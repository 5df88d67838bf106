#pragma once
// The wheel's guiding cursor: a looping path over letters, with an optional
// particle trail behind it. The running sequence targets the cursor's transform and
// is killed when the cursor is stopped or disabled.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/media/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Path.h"
#include "engine/tween/Sequence.h"

namespace Corvane::Screens::Game::Alphabet {

class TutorialCursor : public kiln::Component {
 public:
  // Scene value: the trail drawn behind the cursor (a child of the cursor).
  kiln::Ref<kiln::ParticleSystem> trail;

  // Hides the cursor and its trail.
  void Initialize();
  // Starts over: shows the cursor and moves it from where it stands through the
  // points (world space) over `duration` seconds, `loops` times (-1 for endless),
  // each loop from the start again. With the trail, the trail shows and its
  // emission pauses for 0.1 s (real time) at the end of every loop, so the jump
  // back to the start draws no streak.
  void DoPath(std::vector<kiln::Vector3> points, float duration, bool withTrail, int loops,
              kiln::PathType pathType, kiln::Ease ease);
  // Stops the path and hides cursor and trail.
  void Disable();
  // Drops the trail's particles and starts it afresh.
  void ReloadTrail();

  kiln::ParticleSystem* Trail() const { return trail.Get(); }
  bool IsRunning() const { return animation_.IsActive(); }

 protected:
  void OnDisable() override;

 private:
  void SetTrailVisible(bool visible);

  kiln::Sequence animation_;
};

}  // namespace Corvane::Screens::Game::Alphabet
