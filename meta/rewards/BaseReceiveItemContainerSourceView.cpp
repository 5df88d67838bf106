/*
 * Plays the container's flight as one tween sequence whose end calls OnIntroAnimationComplete. The
 * sequence carries this view as its id, so a replay or a disable can kill it.
 */
#include "meta/rewards/BaseReceiveItemContainerSourceView.h"

#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Views::Rewards {

void BaseReceiveItemContainerSourceView::PlayIntroAnimation(kiln::Vector3 startPosition, kiln::Vector3 startScale,
                                                            kiln::RectTransform* container) {
  kiln::RectTransform* rect = kiln::GetRectTransform(GetGameObject());
  // With nothing to move, the flight counts as finished at once; a dialog waiting for the event
  // would otherwise stay locked.
  if (!rect) {
    OnIntroAnimationComplete();
    return;
  }
  // The parent goes first: it keeps local values, so a later change would shift the start
  // position.
  if (container) rect->SetParent(container, false);
  rect->SetPosition(startPosition);
  rect->SetLocalScale(startScale);
  kiln::Tweening::Kill(this);
  kiln::Ref<BaseReceiveItemContainerSourceView> self = this;
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  sequence.SetId(this);
  sequence.AppendCallback([] {
    if (auto* audio = Corvane::Audio::AudioController::Instance())
      audio->PlayAudioAction(Corvane::Audio::AudioActionType::StarBoxEventBoxFly);
  });
  sequence.Append(kiln::DoAnchorPos(*rect, kiln::Vector2{0, 0}, kFlySeconds));
  // Joined to the move, so both end at 0.5 s; the settling follows and ends at 0.8 s.
  sequence.Join(kiln::DoScale(*rect, kFlyScale, kFlySeconds));
  sequence.Append(kiln::DoScale(*rect, 1.0f, kSettleSeconds).SetEase(kiln::Ease::InQuart));
  sequence.OnComplete([self] {
    if (auto* view = self.Get()) view->OnIntroAnimationComplete();
  });
}

void BaseReceiveItemContainerSourceView::OnDisable() { kiln::Tweening::Kill(this); }

}  // namespace Corvane::Views::Rewards
