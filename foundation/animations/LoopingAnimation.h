#pragma once
// What the looping tween components share: the running tween, played on enable when
// `playOnEnable`, stopped on disable. Stop restores the animated property and then
// jumps the tween to its end and kills it (an endless tween stays where the restore
// left it).
#include "engine/Component.h"
#include "engine/tween/Tween.h"

namespace Corvane::Animations {

class LoopingAnimation : public kiln::Component {
 public:
  // Scene data.
  bool playOnEnable = false;

  void Stop();
  bool IsPlaying() const { return animation_.IsActive(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { animation_.Kill(); }

  // Restores the initial value of the animated property.
  virtual void Reset() = 0;
  // Play with the component's own parameters.
  virtual void PlayOwn() = 0;
  // Before a new tween: Stop when one runs, else the reset.
  void Prepare();

  kiln::Tween animation_;
};

}  // namespace Corvane::Animations
