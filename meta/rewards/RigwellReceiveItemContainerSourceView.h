#pragma once
// A container drawn by a skeletal graphic: closed idle once initialised, the
// ready-for-open idle after its flight, then the open animation followed by the
// opened idle; OpenAnimationComplete is raised when the open animation ends.
#include "engine/Object.h"
#include "engine/media/SkeletonGraphic.h"
#include "meta/rewards/BaseReceiveItemContainerSourceView.h"

namespace Corvane::Views::Rewards {

class RigwellReceiveItemContainerSourceView : public BaseReceiveItemContainerSourceView {
 public:
  // Scene field.
  kiln::Ref<kiln::SkeletonGraphic> skeletonGraphic;

  virtual const char* OpenAnimationName() const { return "action"; }
  virtual const char* ClosedIdleAnimationName() const { return "idle_closed"; }
  virtual const char* OpenedIdleAnimationName() const { return "idle_opened"; }
  virtual const char* ReadyForOpenIdleAnimationName() const { return "idle_closed_for_click"; }

  void InitializeView() override;
  void PlayOpenAnimation() override;
  void OnIntroAnimationComplete() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  kiln::Subscription complete_;
};

}  // namespace Corvane::Views::Rewards
