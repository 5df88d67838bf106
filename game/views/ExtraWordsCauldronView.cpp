/*
 * Shows the extra-word count and pulses the button around a refresh of it. The pulse is tagged
 * with the rect transform, which lets a new pulse or a disable find and kill the running one.
 */
#include "game/views/ExtraWordsCauldronView.h"

#include <string>

#include "data/PlayerInventory.h"
#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"

namespace Corvane::Screens::Game::Views {

void ExtraWordsCauldronView::UpdateViews() {
  if (auto* label = extraWordsCountText.Get())
    label->SetText(std::to_string(Corvane::Models::Data::PlayerInventory::Instance().ExtraWordsCount()));
}

void ExtraWordsCauldronView::PlayPulseAnimation() {
  ++pulseCount_;
  kiln::Transform& rect = RectTransform();
  kiln::Tweening::KillTarget(&rect);
  // The callback fires later, so it checks through this reference that the view still exists.
  kiln::Ref<ExtraWordsCauldronView> self = this;
  kiln::Sequence pulse = kiln::Tweening::NewSequence();
  pulse.Append(kiln::DoScale(rect, kPulseScale, kPulseHalfDuration));
  pulse.AppendCallback([self] {
    if (auto* view = self.Get()) view->UpdateViews();
  });
  pulse.Append(kiln::DoScale(rect, 1.0f, kPulseHalfDuration));
  // Without this target KillTarget could not stop the sequence as a whole.
  pulse.SetTarget(&rect);
}

void ExtraWordsCauldronView::ResetAnimations() {
  kiln::Transform& rect = RectTransform();
  kiln::Tweening::KillTarget(&rect);
  // A killed pulse does not finish its way back, so the scale is set directly.
  rect.SetLocalScale({1, 1, 1});
}

void ExtraWordsCauldronView::OnEnable() { UpdateViews(); }

void ExtraWordsCauldronView::OnDisable() { ResetAnimations(); }

kiln::RectTransform& ExtraWordsCauldronView::RectTransform() {
  if (!rectTransform_) rectTransform_ = kiln::GetRectTransform(GetGameObject());
  return *rectTransform_;
}

}  // namespace Corvane::Screens::Game::Views
