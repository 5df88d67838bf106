/*
 * Puts the element at its start position and builds the delayed move to its finish, which may be
 * shifted by the safe area.
 */
#include "shell/dialogs/SimpleMoveDialogElementAnimation.h"

#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"
#include "foundation/BaseSafeAreaSupport.h"

namespace Corvane::Dialogs {

kiln::Tween SimpleMoveDialogElementAnimation::GetTweenAnimation() {
  // A copy, so the inset is not subtracted again at each build: finish y 100 with offset 40 gives
  // 60 every time.
  kiln::Vector2 target = FinishAnchoredPosition;
  if (useSafeAreaHeight)
    target.y -= Corvane::Views::Utils::SafeAreaSupporting::BaseSafeAreaSupport::GetOffset(
        Corvane::Utils::KilnData::Direction::Up);
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  if (kiln::RectTransform* rect = Rect()) sequence.Append(kiln::DoAnchorPos(*rect, target, AnimationDurationScaler));
  sequence.SetDelay(AnimationDelay);
  return sequence;
}

void SimpleMoveDialogElementAnimation::OnStartAnimation() {
  if (kiln::RectTransform* rect = Rect()) rect->SetAnchoredPosition(StartAnchoredPosition);
}

}  // namespace Corvane::Dialogs
