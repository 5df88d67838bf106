#pragma once
// The chest of the daily-level panel: its keys and the countdown to the first day of
// next month, or the ready text once the chest can be opened.
#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RichTextLabel.h"
#include "meta/dailylevel/DailyLevelInfo.h"
#include "shell/TimerTextView.h"

namespace Corvane::Modules::DailyLevel::Views {

class DailyLevelChestView : public kiln::Component {
 public:
  static constexpr const char* kTimerName = "DailyLevelChest";
  static constexpr const char* kReadyKey = "DailyLevel.Chest.Timer.Ready";
  static constexpr float kPulseScale = 1.3f;
  static constexpr float kPulseDuration = 0.3f;

  // Scene fields.
  kiln::Ref<kiln::RichTextLabel> keysCountText;
  kiln::Ref<Corvane::Modules::Timer::TimerTextView> timerCountText;
  kiln::Ref<kiln::Transform> chestIcon;

  // Animated: the chest swells, shows the record and shrinks back.
  kiln::Tween UpdateView(const DailyLevelInfo& info, bool animated);

 protected:
  void OnDestroy() override;

 private:
  void ShowReady();
  kiln::Subscription timer_;
};

}  // namespace Corvane::Modules::DailyLevel::Views
