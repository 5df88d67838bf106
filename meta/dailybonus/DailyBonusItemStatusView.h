#pragma once
// The status mark of a daily-bonus card: a lock on a card not yet opened, a tick on a
// claimed one.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"

namespace Corvane::Views::DailyBonus {

class DailyBonusItemStatusView : public kiln::Component {
 public:
  // Scene fields.
  kiln::Ref<kiln::CanvasGroup> groupStatus;
  kiln::Ref<kiln::GameObject> completeIcon;
  kiln::Ref<kiln::GameObject> lockIcon;

  // Both icons and the group hidden.
  void ResetView();
  // Only a locked or a claimed card shows a mark: it fades in at 0.55 s over 0.3 s.
  kiln::Sequence ShowAnimation(bool opened, bool received);
  // The lock fades out over 0.2 s.
  kiln::Sequence UnlockAnimation();
  // The tick fades in over 0.2 s.
  kiln::Sequence CompletionAnimation();
};

}  // namespace Corvane::Views::DailyBonus
