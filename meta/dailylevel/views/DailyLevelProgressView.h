#pragma once
// The current potion of the daily-level panel: its picture, how full it is and the
// stars it holds of those it needs.
#include <vector>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Sprite.h"
#include "meta/dailylevel/DailyLevelInfo.h"
#include "meta/dailylevel/views/DailyLevelFadingView.h"

namespace Corvane::Modules::DailyLevel::Views {

class DailyLevelProgressView : public DailyLevelFadingView {
 public:
  static constexpr float kPulseScale = 1.5f;
  static constexpr float kPulseDuration = 0.15f;

  // Scene fields.
  kiln::Ref<kiln::Image> potionImage;
  kiln::Ref<kiln::Image> potionProgressImage;
  kiln::Ref<kiln::RichTextLabel> starsProgressText;
  kiln::Ref<kiln::Transform> starsProgressIcon;
  std::vector<kiln::SpritePtr> potionIcons;

  int MaxPotionCount() const { return static_cast<int>(potionIcons.size()); }
  int CurrentStars() const { return currentStars_; }
  int NeededStars() const { return neededStars_; }

  void UpdateView(const DailyLevelInfo& info);
  // One more star arrived: the icon pulses and the count, fill and text grow.
  void AddStars(int count);

 private:
  void Refresh();
  int currentStars_ = 0;
  int neededStars_ = 0;
};

}  // namespace Corvane::Modules::DailyLevel::Views
