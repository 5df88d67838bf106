#pragma once
// The container a receive-items dialog shows: it flies in from where the reward was
// tapped and opens. It raises IntroAnimationComplete when the flight has ended and
// OpenAnimationComplete when it has opened.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"

namespace Corvane::Views::Rewards {

class BaseReceiveItemContainerSourceView : public kiln::Component {
 public:
  kiln::Event<> IntroAnimationComplete;
  kiln::Event<> OpenAnimationComplete;

  virtual void InitializeView() = 0;
  // Places the container at the position and scale given, then flies it to the middle
  // of `container`: to (0, 0) while growing to 1.3 in 0.5 s, then to scale 1 in 0.3 s.
  virtual void PlayIntroAnimation(kiln::Vector3 startPosition, kiln::Vector3 startScale, kiln::RectTransform* container);
  virtual void PlayOpenAnimation() = 0;
  virtual void OnOpenAnimationComplete() { OpenAnimationComplete.Raise(); }
  virtual void OnIntroAnimationComplete() { IntroAnimationComplete.Raise(); }

  static constexpr float kFlySeconds = 0.5f;
  static constexpr float kFlyScale = 1.3f;
  static constexpr float kSettleSeconds = 0.3f;

 protected:
  void OnDisable() override;
};

}  // namespace Corvane::Views::Rewards
