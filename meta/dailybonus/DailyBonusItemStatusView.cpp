/*
 * Shows the lock or the tick through one shared group: the icons choose the mark and the group's
 * alpha fades it. ResetView hides everything, and ShowAnimation then brings up the mark that fits
 * the card. A card on its way to being claimed first loses the lock and later gains the tick in
 * the same group.
 */
#include "meta/dailybonus/DailyBonusItemStatusView.h"

#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"

namespace Corvane::Views::DailyBonus {

namespace {
constexpr float kShowDelay = 0.55f;
constexpr float kShowSeconds = 0.3f;
constexpr float kSwitchSeconds = 0.2f;

void SetActive(const kiln::Ref<kiln::GameObject>& object, bool active) {
  if (kiln::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

void DailyBonusItemStatusView::ResetView() {
  SetActive(completeIcon, false);
  SetActive(lockIcon, false);
  if (kiln::CanvasGroup* group = groupStatus.Get()) {
    group->alpha = 0;
    group->GetGameObject().SetActive(false);
  }
}

kiln::Sequence DailyBonusItemStatusView::ShowAnimation(bool opened, bool received) {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  kiln::CanvasGroup* group = groupStatus.Get();
  // An opened card that is not received is the one to claim and carries no mark, so its group
  // stays inactive.
  if (!group || (opened && !received)) return sequence;
  group->GetGameObject().SetActive(true);
  SetActive(completeIcon, received);
  SetActive(lockIcon, !opened);
  sequence.Insert(kShowDelay, kiln::DoFade(*group, 1, kShowSeconds));
  return sequence;
}

kiln::Sequence DailyBonusItemStatusView::UnlockAnimation() {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  // The group stays active at alpha 0, with the lock icon still on until completion swaps the
  // icons.
  if (kiln::CanvasGroup* group = groupStatus.Get()) sequence.Append(kiln::DoFade(*group, 0, kSwitchSeconds));
  return sequence;
}

kiln::Sequence DailyBonusItemStatusView::CompletionAnimation() {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  kiln::CanvasGroup* group = groupStatus.Get();
  if (!group) return sequence;
  // The group may still be inactive from ResetView if the card was already opened when shown, so
  // it is activated before fading.
  group->GetGameObject().SetActive(true);
  group->alpha = 0;
  SetActive(completeIcon, true);
  SetActive(lockIcon, false);
  sequence.Append(kiln::DoFade(*group, 1, kSwitchSeconds));
  return sequence;
}

}  // namespace Corvane::Views::DailyBonus
