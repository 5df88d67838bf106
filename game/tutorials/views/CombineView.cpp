/*
 * Holds what the overlay's parts share: the links to the setting and the root view, the tap, the
 * fade and the size reset of the pool. ReInit stores the links, ReInitParent may then move the
 * part under the target, and the release restores the size and drops the links.
 */
#include "game/tutorials/views/CombineView.h"

#include "engine/GameObject.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/tutorials/TutorialSetting.h"
#include "game/tutorials/TutorialsController.h"
#include "game/tutorials/views/TutorialView.h"

namespace Corvane::Tutorials {

kiln::RectTransform* CombineView::Rect() const { return kiln::GetRectTransform(GetGameObject()); }

// Adds the group on first need, so a part can be faded without having one in the scene; later
// calls find the added one.
kiln::CanvasGroup* CombineView::Group() const {
  auto* group = GetComponent<kiln::CanvasGroup>();
  return group ? group : GetGameObject().AddComponent<kiln::CanvasGroup>();
}

void CombineView::Awake() {
  if (auto* button = tapArea.Get()) tap_ = button->OnClick.Add([this] { OnClick(); });
}

void CombineView::ReInit(TutorialSetting& setting, TutorialView& parentView) {
  setting_ = &setting;
  parentView_ = &parentView;
}

// Has to follow ReInit, which stores the setting read here; for other layering types it does
// nothing.
void CombineView::ReInitParent() {
  auto* setting = setting_.Get();
  if (!setting || setting->CurrentTypeParent() != TypeParent::TutorialToView) return;
  ChangeParent(GetTransform(), &setting->GetTransform());
}

void CombineView::ChangeParent(kiln::Transform& transform, kiln::Transform* parent) { transform.SetParent(parent, true); }

void CombineView::OnClick() {
  auto* setting = setting_.Get();
  if (!setting || setting->ControlTutorialHideByCode()) return;
  TutorialsController::Instance()->Remove(*setting);
}

kiln::Tween CombineView::ToCanvasGroupAlpha(float alpha, kiln::Ease ease, float duration) {
  kiln::Tween tween = kiln::DoFade(*Group(), alpha, duration);
  tween.SetEase(ease);
  return tween;
}

// Only the first call measures. Later ones keep that value, so a size given by an overlay cannot
// become the base.
void CombineView::BaseInitializePoolItem() {
  if (baseSizeTaken_) return;
  if (auto* rect = Rect()) baseSize_ = rect->Size();
  baseSizeTaken_ = true;
}

void CombineView::BaseReleasePoolItem() {
  if (auto* rect = Rect()) {
    rect->SetSizeWithCurrentAnchors(kiln::RectTransform::Axis::Horizontal, baseSize_.x);
    rect->SetSizeWithCurrentAnchors(kiln::RectTransform::Axis::Vertical, baseSize_.y);
    rect->SetSizeDelta(baseSize_);
  }
  // With the links gone, a tap that still reaches a pooled part finds no setting and OnClick
  // returns.
  setting_.Reset();
  parentView_.Reset();
}

}  // namespace Corvane::Tutorials
