#pragma once
// The daily level's header: the ingredients collected so far on a progress slider
// with one star per threshold placed along it. The daily-level mechanic drives it.
//
// A header with no positive largest threshold shows progress 0 (and puts every star
// at the slider's start); when the thresholds and the star views differ in number,
// only the pairs that exist are set up and placed.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "engine/ui/Slider.h"
#include "game/views/DailyLevelHeaderStarView.h"

namespace Corvane::Screens::Game::Views {

class DailyLevelHeaderView : public kiln::Component {
 public:
  static constexpr float kProgressDuration = 0.15f;

  // Scene values.
  kiln::Ref<kiln::Transform> collectIngredientAnchor;
  kiln::Ref<kiln::RichTextLabel> currentIngredientsCountText;
  kiln::Ref<kiln::Slider> sliderProgress;
  kiln::Ref<kiln::RectTransform> sliderFillRect;
  std::vector<kiln::Ref<DailyLevelHeaderStarView>> starViews;

  // `thresholds`: ingredients needed per star, in star order.
  void Setup(int currentIngredientsCount, std::vector<int> thresholds);
  // Every star already reached shows again with `animated`; the slider moves over
  // kProgressDuration.
  void UpdateIngredientCount(int count, bool animated);
  // Each star's anchored x along the fill area, by its threshold.
  void LayoutStars();
  // count / largest threshold; 0 without a positive largest threshold.
  float ProgressFillAmount(int count) const;

  kiln::Vector3 CollectIngredientAnchorPosition() const;
  int CurrentIngredientsCount() const { return currentIngredientsCount_; }
  int TotalIngredientsCount() const { return totalIngredientsCount_; }

 private:
  size_t PairCount() const;

  int currentIngredientsCount_ = 0;
  int totalIngredientsCount_ = 0;
  std::vector<int> ingredientsToStarsCount_;
};

}  // namespace Corvane::Screens::Game::Views
