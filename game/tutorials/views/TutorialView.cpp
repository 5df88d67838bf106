/*
 * Assembles an overlay from pooled parts and fades it as a whole. ReInit fills the part map, Show
 * and Hide return their sequences to the caller, and Hide ends in HideCallback, which gives the
 * parts back and empties the map.
 */
#include "game/tutorials/views/TutorialView.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweening.h"
#include "game/tutorials/TutorialItemsPool.h"
#include "game/tutorials/TutorialSetting.h"
#include "game/tutorials/TutorialsController.h"

namespace Corvane::Tutorials {

void TutorialView::ReInit(TutorialSetting& setting, TutorialView& parentView) {
  CombineView::ReInit(setting, parentView);
  parentType_ = setting.CurrentTypeParent();
  auto* pool = TutorialsController::Instance()->GetTutorialItemsPool();
  for (CombineType type : setting.Combines()) {
    // A part already held is reused, so building again does not take a second one from the pool.
    CombineView* part = Part(type);
    if (!part && pool) {
      part = pool->GetPoolItem(type, &GetTransform());
      if (part) parts_[type] = part;
    }
    if (!part) continue;
    part->ReInit(setting, *this);
    // Comes after the part's ReInit, which stores the setting that decides the move.
    part->ReInitParent();
  }
}

CombineView* TutorialView::Part(CombineType type) const {
  auto it = parts_.find(type);
  return it == parts_.end() ? nullptr : it->second.Get();
}

kiln::Sequence TutorialView::FadeTo(float alpha) {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  sequence.Join(ToCanvasGroupAlpha(alpha, kiln::Ease::OutQuad, kFadeDuration));
  // Parts get their own fade because ReInitParent may have moved them under the target, where the
  // root's alpha does not reach.
  for (auto& [type, part] : parts_)
    if (auto* view = part.Get()) sequence.Join(view->ToCanvasGroupAlpha(alpha, kiln::Ease::OutQuad, kFadeDuration));
  return sequence;
}

kiln::Sequence TutorialView::Show() { return FadeTo(1); }

kiln::Sequence TutorialView::Hide() {
  kiln::Sequence sequence = FadeTo(0);
  kiln::Ref<TutorialView> self = this;
  sequence.AppendCallback([self] {
    if (auto* view = self.Get()) view->HideCallback();
  });
  return sequence;
}

void TutorialView::HideCallback() {
  auto* pool = TutorialsController::Instance()->GetTutorialItemsPool();
  for (auto& [type, part] : parts_) {
    auto* view = part.Get();
    if (!view) continue;
    // Called before the release, which drops the setting link that BackgroundCombineView needs to
    // put the target back.
    view->HideCallback();
    if (pool) pool->ReleasePoolItem(view);
  }
  // By now a lifted target has left the overlay's container.
  if (auto* setting = Setting()) setting->HideCallback();
  parts_.clear();
}

}  // namespace Corvane::Tutorials
