#pragma once
// The dimmed (or, as a block screen, screen-blocking) background of an overlay,
// stretched behind the other parts. For a setting that lifts its target, the target
// moves into `viewToTutorialContainer` above the dim while shown, and the game
// screen's banner hides meanwhile.
#include "engine/Object.h"
#include "game/tutorials/views/CombineView.h"

namespace Corvane::Tutorials {

class BackgroundCombineView : public CombineView {
 public:
  // Scene values: Background or BlockScreen, and the rect above the dimmed area.
  CombineType combineType = CombineType::Background;
  kiln::Ref<kiln::RectTransform> viewToTutorialContainer;

  CombineType GetCombineType() const override { return combineType; }
  void ReInit(TutorialSetting& setting, TutorialView& parentView) override;
  void HideCallback() override;

 private:
  kiln::Ref<kiln::Transform> liftedParent_;
};

}  // namespace Corvane::Tutorials
