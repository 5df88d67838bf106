#include "game/views/DailyLevelHeaderView.h"

#include <algorithm>
#include <string>

#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"

namespace Corvane::Screens::Game::Views {

void DailyLevelHeaderView::Setup(int currentIngredientsCount, std::vector<int> thresholds) {
  _currentIngredientsCount = currentIngredientsCount;
  _ingredientsToStarsCount = std::move(thresholds);
  _totalIngredientsCount =
      _ingredientsToStarsCount.empty() ? 0 : *std::max_element(_ingredientsToStarsCount.begin(), _ingredientsToStarsCount.end());
  if (auto* label = currentIngredientsCountText.Get()) {
    label->GetGameObject().SetActive(
        !Corvane::Models::Data::Settings::GameSettings::Instance().DailyLevelSettings.HideIngredientsCount);
    label->SetText(std::to_string(currentIngredientsCount));
  }
  for (size_t i = 0; i < PairCount(); ++i) {
    auto* star = starViews[i].Get();
    if (!star) continue;
    star->SetupView(_ingredientsToStarsCount[i]);
    if (currentIngredientsCount >= _ingredientsToStarsCount[i]) star->ShowStar(false);
  }
  UpdateIngredientCount(currentIngredientsCount, false);
  LayoutStars();
}

void DailyLevelHeaderView::UpdateIngredientCount(int count, bool animated) {
  _currentIngredientsCount = count;
  if (auto* label = currentIngredientsCountText.Get()) label->SetText(std::to_string(count));
  for (size_t i = 0; i < PairCount(); ++i)
    if (auto* star = starViews[i].Get(); star && count >= _ingredientsToStarsCount[i]) star->ShowStar(animated);
  if (auto* slider = sliderProgress.Get()) kiln::DoValue(*slider, ProgressFillAmount(count), ProgressDuration);
}

void DailyLevelHeaderView::LayoutStars() {
  auto* fill = sliderFillRect.Get();
  if (!fill) return;
  const float width = fill->GetRect().width;
  for (size_t i = 0; i < PairCount(); ++i) {
    auto* star = starViews[i].Get();
    if (!star) continue;
    kiln::RectTransform& rect = star->RectTransform();
    const float x = _totalIngredientsCount > 0
                        ? width * static_cast<float>(_ingredientsToStarsCount[i]) / static_cast<float>(_totalIngredientsCount)
                        : 0.0f;
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
  }
}

float DailyLevelHeaderView::ProgressFillAmount(int count) const {
  if (_totalIngredientsCount <= 0) return 0.0f;
  return static_cast<float>(count) / static_cast<float>(_totalIngredientsCount);
}

kiln::Vector3 DailyLevelHeaderView::CollectIngredientAnchorPosition() const {
  if (auto* anchor = collectIngredientAnchor.Get()) return anchor->Position();
  return {};
}

size_t DailyLevelHeaderView::PairCount() const { return std::min(starViews.size(), _ingredientsToStarsCount.size()); }

}  // namespace Corvane::Screens::Game::Views
