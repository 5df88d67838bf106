#pragma once
// One star of the daily-level play button: the stars of the last daily level, shown
// until they have flown to the potion.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Corvane::Modules::DailyLevel::Views {

class DailyLevelPlayButtonStarView : public kiln::Component {
 public:
  static constexpr float kPopScale = 1.3f;
  static constexpr float kPopDuration = 0.5f;
  static constexpr float kSettleDuration = 0.3f;

  // Scene field.
  kiln::Ref<kiln::Image> starImage;

  bool IsVisible() const { return visible_; }
  void Setup();
  // Animated: grows from nothing past its size and settles, with its sound.
  kiln::Tween Show(bool animated);

 private:
  bool visible_ = false;
};

}  // namespace Corvane::Modules::DailyLevel::Views
