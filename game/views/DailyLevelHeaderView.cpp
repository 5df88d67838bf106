/*
 * Turns an ingredient count into a label, a slider position and a set of shown stars. Setup stores
 * the thresholds and their maximum, which later count updates and the star layout both read, so it
 * has to run before either gives a useful result.
 */
#include "game/views/DailyLevelHeaderView.h"

#include <algorithm>
#include <string>

#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"

namespace Corvane::Screens::Game::Views {

void DailyLevelHeaderView::Setup(int currentIngredientsCount, std::vector<int> thresholds) {
  currentIngredientsCount_ = currentIngredientsCount;
  ingredientsToStarsCount_ = std::move(thresholds);
  // Takes the largest threshold and not the last, so the list need not be sorted for the total to
  // be right.
  totalIngredientsCount_ =
      ingredientsToStarsCount_.empty() ? 0 : *std::max_element(ingredientsToStarsCount_.begin(), ingredientsToStarsCount_.end());
  if (auto* label = currentIngredientsCountText.Get()) {
    label->GetGameObject().SetActive(
        !Corvane::Models::Data::Settings::GameSettings::Instance().DailyLevelSettings.HideIngredientsCount);
    label->SetText(std::to_string(currentIngredientsCount));
  }
  for (size_t i = 0; i < PairCount(); ++i) {
    auto* star = starViews[i].Get();
    if (!star) continue;
    // SetupView hides the star, so it must precede ShowStar; stars reached before the set-up
    // appear without the sound.
    star->SetupView(ingredientsToStarsCount_[i]);
    if (currentIngredientsCount >= ingredientsToStarsCount_[i]) star->ShowStar(false);
  }
  // Needs the thresholds and the total stored above, because the slider's fill is computed from
  // them.
  UpdateIngredientCount(currentIngredientsCount, false);
  LayoutStars();
}

void DailyLevelHeaderView::UpdateIngredientCount(int count, bool animated) {
  currentIngredientsCount_ = count;
  if (auto* label = currentIngredientsCountText.Get()) label->SetText(std::to_string(count));
  // A lower count does not hide a star shown earlier; only Setup does that.
  for (size_t i = 0; i < PairCount(); ++i)
    if (auto* star = starViews[i].Get(); star && count >= ingredientsToStarsCount_[i]) star->ShowStar(animated);
  if (auto* slider = sliderProgress.Get()) kiln::DoValue(*slider, ProgressFillAmount(count), kProgressDuration);
}

void DailyLevelHeaderView::LayoutStars() {
  auto* fill = sliderFillRect.Get();
  if (!fill) return;
  const float width = fill->GetRect().width;
  for (size_t i = 0; i < PairCount(); ++i) {
    auto* star = starViews[i].Get();
    if (!star) continue;
    kiln::RectTransform& rect = star->RectTransform();
    // With a width of 300 and thresholds 10, 20 and 40, the stars stand at 75, 150 and 300.
    const float x = totalIngredientsCount_ > 0
                        ? width * static_cast<float>(ingredientsToStarsCount_[i]) / static_cast<float>(totalIngredientsCount_)
                        : 0.0f;
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
  }
}

float DailyLevelHeaderView::ProgressFillAmount(int count) const {
  if (totalIngredientsCount_ <= 0) return 0.0f;
  // Not capped here: 50 of 40 gives 1.25.
  return static_cast<float>(count) / static_cast<float>(totalIngredientsCount_);
}

kiln::Vector3 DailyLevelHeaderView::CollectIngredientAnchorPosition() const {
  if (auto* anchor = collectIngredientAnchor.Get()) return anchor->Position();
  return {};
}

// The smaller size keeps an index valid in both lists.
size_t DailyLevelHeaderView::PairCount() const { return std::min(starViews.size(), ingredientsToStarsCount_.size()); }

}  // namespace Corvane::Screens::Game::Views
