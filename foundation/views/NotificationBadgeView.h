#pragma once
// A badge that bounces now and then while it is enabled: after a pause drawn from
// AnimationDelay (2 to 4 s) the badge hops 2 units up and grows by 0.2 and back
// (0.3 s each way) while its label follows 0.1 s later with 5 units and 0.3; then
// the next pause is drawn. Its tweens carry the view as id.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

namespace Corvane::Views {

class NotificationBadgeView : public kiln::Component {
 public:
  static constexpr float kMinDelay = 2;
  static constexpr float kMaxDelay = 4;
  static constexpr float kStepSeconds = 0.3f;
  static constexpr float kLabelLag = 0.1f;

  kiln::Ref<kiln::RectTransform> BadgeView;
  kiln::Ref<kiln::RichTextLabel> NotifcationText;

  void SetNotificationText(const std::string& text);
  void KillAnimations();
  void PlayAnimation(float delay);
  // The pause before the bounce that is waiting now.
  float CurrentDelay() const { return currentDelay_; }

 protected:
  void OnEnable() override;
  void OnDisable() override { KillAnimations(); }

 private:
  static float DrawDelay();
  float currentDelay_ = 0;
};

}  // namespace Corvane::Views
