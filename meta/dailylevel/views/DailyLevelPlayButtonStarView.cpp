/*
 * Hides, shows or pops one star of the play button. Setup clears it, and Show marks it visible and
 * hands back a tween, which is empty when nothing is to be animated.
 */
#include "meta/dailylevel/views/DailyLevelPlayButtonStarView.h"

#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Modules::DailyLevel::Views {

void DailyLevelPlayButtonStarView::Setup() {
  visible_ = false;
  if (auto* image = starImage.Get()) image->GetGameObject().SetActive(false);
}

kiln::Tween DailyLevelPlayButtonStarView::Show(bool animated) {
  // Set before the tween plays, so IsVisible already answers true while the star is still growing.
  visible_ = true;
  kiln::Image* image = starImage.Get();
  if (!image) return kiln::Tweening::NewSequence();
  image->GetGameObject().SetActive(true);
  kiln::Transform& star = image->GetTransform();
  if (!animated) {
    star.SetLocalScale({1, 1, 1});
    return kiln::Tweening::NewSequence();
  }
  // Zeroed at once, not inside the sequence, so a delayed pop does not show the star at full size
  // first.
  star.SetLocalScale({0, 0, 0});
  kiln::Sequence pop = kiln::Tweening::NewSequence();
  pop.AppendCallback([] {
    Corvane::Audio::AudioController::Instance()->PlayAudioAction(Corvane::Audio::AudioActionType::DailyLevelStarShow);
  });
  pop.Append(kiln::DoScale(star, kPopScale, kPopDuration));
  pop.Append(kiln::DoScale(star, 1.0f, kSettleDuration));
  return pop;
}

}  // namespace Corvane::Modules::DailyLevel::Views
