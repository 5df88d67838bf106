#pragma once
// One pooled part of a tutorial overlay (the root, a background, a hand, a message),
// kept in the tutorials' pool under its CombineType. A part is built for a setting by
// ReInit and given back to the pool when its overlay has hidden; the pool restores
// the size it had when it was first handed out.
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/Tweening.h"
#include "foundation/BasePoolItem.h"
#include "game/tutorials/CombineType.h"

namespace kiln {
class Button;
class CanvasGroup;
class RectTransform;
class Transform;
}  // namespace kiln

namespace Corvane::Tutorials {

class TutorialSetting;
class TutorialView;

class CombineView : public Corvane::Models::Pool::BasePoolItem {
 public:
  // Scene value: the tap area bound to OnClick, if the part has one.
  kiln::Ref<kiln::Button> tapArea;

  Corvane::Models::Pool::PoolKey GetKey() const override { return GetCombineType(); }
  virtual CombineType GetCombineType() const = 0;

  // Builds the part for `setting` inside the overlay `parentView`; every override
  // stores both first (through this base).
  virtual void ReInit(TutorialSetting& setting, TutorialView& parentView);
  // The overlay is hidden; the part goes back to the pool right after.
  virtual void HideCallback() {}

  // For a setting that layers TutorialToView, moves the part into the setting's own
  // transform keeping its world position.
  void ReInitParent();
  // Reparents keeping the world position.
  static void ChangeParent(kiln::Transform& transform, kiln::Transform* parent);
  // Bound to the part's tap area: removes the overlay (not marking it done) unless
  // the setting hides itself by code.
  void OnClick();
  kiln::Tween ToCanvasGroupAlpha(float alpha, kiln::Ease ease, float duration);

  TutorialSetting* Setting() const { return setting_.Get(); }
  TutorialView* ParentView() const { return parentView_.Get(); }
  kiln::Vector2 BaseSize() const { return baseSize_; }
  kiln::RectTransform* Rect() const;
  kiln::CanvasGroup* Group() const;

 protected:
  void Awake() override;

 private:
  void BaseInitializePoolItem() final;
  void BaseReleasePoolItem() final;

  kiln::Ref<TutorialSetting> setting_;
  kiln::Ref<TutorialView> parentView_;
  kiln::Vector2 baseSize_;
  bool baseSizeTaken_ = false;
  kiln::Subscription tap_;
};

}  // namespace Corvane::Tutorials
