/*
 * Switches one star between its threshold label and its picture. SetupView puts a reused star back
 * to the unreached state, so for a star already earned ShowStar has to come after it.
 */
#include "game/views/DailyLevelHeaderStarView.h"

#include <string>

#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Screens::Game::Views {

void DailyLevelHeaderStarView::SetupView(int threshold) {
  if (auto* label = ingredientsCountText.Get()) {
    label->SetText(std::to_string(threshold));
    label->GetGameObject().SetActive(
        !Corvane::Models::Data::Settings::GameSettings::Instance().DailyLevelSettings.HideIngredientsCount);
  }
  if (auto* star = starImage.Get()) star->GetGameObject().SetActive(false);
}

void DailyLevelHeaderStarView::ShowStar(bool animated) {
  if (auto* star = starImage.Get()) star->GetGameObject().SetActive(true);
  if (auto* label = ingredientsCountText.Get()) label->GetGameObject().SetActive(false);
  if (animated)
    Corvane::Audio::AudioController::Instance()->PlayAudioAction(
        Corvane::Audio::AudioActionType::StarBoxEventStarFlyFinish);
}

kiln::RectTransform& DailyLevelHeaderStarView::RectTransform() {
  // Looked up on first use and then kept. The object must have a rect transform, since the result
  // is dereferenced unchecked.
  if (!rectTransform_) rectTransform_ = kiln::GetRectTransform(GetGameObject());
  return *rectTransform_;
}

}  // namespace Corvane::Screens::Game::Views
