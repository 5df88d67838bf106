#pragma once
// The panel that slides in to show the firefly count while fireflies fly out of it
// (the firefly hint) or in (a firefly reward). Shown, its slide sits at anchored x 0;
// hidden, at minus its rect's x (its width, with the pivot on its right edge).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "foundation/ILookAtPointPosition.h"
#include "foundation/IPointPosition.h"
#include "shell/effects/collect/ICollectItemVfxTarget.h"
#include "shell/effects/collect/ITemporaryPanelVfxTarget.h"
#include "data/PlayerItem.h"

namespace Corvane::Screens::Game::Hints {

class HintPanelView : public kiln::Component,
                      public Corvane::Views::VFX::Common::CollectItems::ITemporaryPanelVfxTarget,
                      public Corvane::Views::VFX::Common::CollectItems::ICollectItemVfxTarget,
                      public Corvane::Tutorials::IPointPosition,
                      public Corvane::Tutorials::ILookAtPointPosition {
 public:
  static constexpr float kShowDuration = 0.4f;
  static constexpr float kHideDuration = 0.1f;
  static constexpr float kUseScale = 1.3f;
  static constexpr float kUseStartDuration = 0.4f;
  static constexpr float kUseEndDuration = 0.15f;

  // Scene values.
  Corvane::Models::PlayerItem hintType = Corvane::Models::PlayerItem::Firefly;
  kiln::Ref<kiln::RichTextLabel> countLabel;
  kiln::Ref<kiln::RectTransform> hintView;
  kiln::Ref<kiln::RectTransform> hintIcon;

  kiln::RectTransform* HintIcon() const { return hintIcon.Get(); }

  void UpdatePanel();
  kiln::Tween ShowPanel() override;
  kiln::Tween HidePanel() override;
  // The icon grows to 1.3, then the label shows `hintsCountToShow` and the firefly sound plays.
  kiln::Tween PlayUseStartAnimation(int hintsCountToShow);
  kiln::Tween PlayUseEndAnimation();
  kiln::Tween PlayHintCountAttentionAnimation();
  kiln::Tween PlayHintCountAttentionFullAnimation();
  void OnItemCollected() override { UpdatePanel(); }
  // The icon's left edge, and its centre.
  bool PointPosition(kiln::Vector3& position) const override;
  bool LookAtPosition(kiln::Vector3& position) const override;

 protected:
  void Awake() override;
  void OnEnable() override { UpdatePanel(); }

 private:
  kiln::Vector3 iconBaseScale_{1, 1, 1};
};

}  // namespace Corvane::Screens::Game::Hints
