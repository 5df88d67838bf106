/*
 * Shows the character named in the daily record and animates its way in and out. UpdateView has to
 * run before Entrance or Exit, because StartWalk decides from active_ whether to bob. Both walks
 * move x and fade the group, while a separate looping tween moves y until StopWalk kills it.
 */
#include "meta/dailylevel/views/DailyLevelCharactersView.h"

#include <algorithm>

#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"

namespace Corvane::Modules::DailyLevel::Views {

void DailyLevelCharactersView::UpdateView(const DailyLevelInfo& info) {
  // A name that matches no character becomes None, and then each figure whose key is a real
  // character is hidden.
  active_ = kiln::EnumParseMember<DailyLevelCharacter>(info.CharacterName).value_or(DailyLevelCharacter::None);
  for (auto& [character, view] : characterViews)
    if (auto* object = view.Get()) object->SetActive(character == active_);
}

kiln::Tween DailyLevelCharactersView::Entrance() {
  kiln::RectTransform* rect = rectTransform.Get();
  kiln::CanvasGroup* group = canvasGroup.Get();
  // An empty sequence still gives the caller a tween to chain on.
  if (!rect || !group) return kiln::Tweening::NewSequence();
  kiln::Ref<DailyLevelCharactersView> self = this;
  StartWalk();
  group->alpha = 0;
  rect->SetAnchoredPosition({-kOffstageX, rect->AnchoredPosition().y});
  kiln::Sequence walk = kiln::Tweening::NewSequence();
  walk.Append(kiln::DoAnchorPosX(*rect, 0, kWalkDuration).SetEase(kiln::Ease::Linear));
  walk.Insert(0, kiln::DoFade(*group, 1, kFadeDuration));
  walk.OnComplete([self] {
    if (auto* view = self.Get()) view->StopWalk();
  });
  return walk;
}

kiln::Tween DailyLevelCharactersView::Exit(bool animated) {
  kiln::RectTransform* rect = rectTransform.Get();
  kiln::CanvasGroup* group = canvasGroup.Get();
  if (!animated || !rect || !group) {
    if (group) group->alpha = 0;
    return kiln::Tweening::NewSequence();
  }
  kiln::Ref<DailyLevelCharactersView> self = this;
  StartWalk();
  kiln::Sequence walk = kiln::Tweening::NewSequence();
  walk.Append(kiln::DoAnchorPosX(*rect, kOffstageX, kWalkDuration).SetEase(kiln::Ease::Linear));
  // The fade starts at 1.5 s and lasts 0.5 s, so it ends together with the 2 s walk.
  walk.Insert(kExitFadeAt, kiln::DoFade(*group, 0, kFadeDuration));
  walk.OnComplete([self] {
    if (auto* view = self.Get()) view->StopWalk();
  });
  return walk;
}

void DailyLevelCharactersView::StartWalk() {
  kiln::RectTransform* rect = rectTransform.Get();
  if (!rect || std::find(charactersWithWalkAnimation.begin(), charactersWithWalkAnimation.end(), active_) ==
                   charactersWithWalkAnimation.end())
    return;
  // One loop takes 0.6 s and adds up to zero (5 - 10 + 5), so repeating it doesn't make the figure
  // drift. The loop has no end of its own, which is why the walks stop it in OnComplete.
  kiln::Sequence bob = kiln::Tweening::NewSequence();
  bob.Append(kiln::DoAnchorPosY(*rect, 5, kBobStep).SetRelative());
  bob.Append(kiln::DoAnchorPosY(*rect, -10, kBobStep).SetRelative());
  bob.Append(kiln::DoAnchorPosY(*rect, 5, kBobStep).SetRelative());
  bob.SetLoops(-1);
  bob.SetId(kWalkTweenId);
}

void DailyLevelCharactersView::StopWalk() { kiln::Tweening::Kill(kWalkTweenId); }

}  // namespace Corvane::Modules::DailyLevel::Views
