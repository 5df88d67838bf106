/*
 * Builds the tile's tweens and returns them, so that the caller can chain them and decide what
 * happens to the tile afterwards. Each animation first goes through ResetAnimation and so starts
 * opaque, at scale 1, with older tweens on the same targets killed. The two flights also borrow an
 * effect from VfxPool while they are being built and give it back in a callback placed after the
 * motion.
 */
#include "game/CurrentWordCharacterController.h"

#include "engine/Text.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "foundation/effects/VfxPool.h"
#include "foundation/effects/VfxType.h"

namespace Corvane::Screens::Game {

namespace {

using Corvane::Views::VFX::BaseVfx;
using Corvane::Views::VFX::VfxPool;
using Corvane::Views::VFX::VfxType;

// The flight effect rides under the tile until the tile lands; null when the pool
// has no such effect.
kiln::Ref<BaseVfx> TakeFlyEffect(kiln::Transform& tile) {
  return VfxPool::Instance()->GetPoolItem(VfxType::GameCharacterFly, &tile, false);
}

// Accepts a null effect, which a flight has when the pool offered none, and does nothing once the
// pool itself is gone.
void ReturnEffect(const kiln::Ref<BaseVfx>& effect) {
  if (effect && !VfxPool::IsNull()) VfxPool::Instance()->ReleasePoolItem(effect.Get());
}

}  // namespace

void CurrentWordCharacterController::Awake() {
  rectTransform_ = GetGameObject().GetComponent<kiln::RectTransform>();
  canvasGroup_ = GetGameObject().GetComponent<kiln::CanvasGroup>();
}

// Fetched on first use, so callers need not wait for Awake. The object must carry a RectTransform,
// since the result is a reference.
kiln::RectTransform& CurrentWordCharacterController::GetRectTransform() {
  if (!rectTransform_) rectTransform_ = GetGameObject().GetComponent<kiln::RectTransform>();
  return *rectTransform_;
}

// A missing group is added on demand, so the fades have something to act on even if the scene
// object was set up without one.
kiln::CanvasGroup& CurrentWordCharacterController::GetCanvasGroup() {
  if (!canvasGroup_) {
    canvasGroup_ = GetGameObject().GetComponent<kiln::CanvasGroup>();
    if (!canvasGroup_) canvasGroup_ = GetGameObject().AddComponent<kiln::CanvasGroup>();
  }
  return *canvasGroup_;
}

void CurrentWordCharacterController::Setup(const std::string& character) {
  character_ = kiln::Text::ToLower(character);
  if (characterText) characterText->SetText(kiln::Text::ToUpper(character_));
  GetCanvasGroup().alpha = 1;
  GetTransform().SetLocalScale(kiln::Vector3::One());
}

kiln::Tween CurrentWordCharacterController::PlayHideAnimation(SelectWordResult result) {
  ResetAnimation();
  kiln::Transform& t = GetTransform();
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  sequence.SetTarget(&t);
  // The shake runs before the fade, not with it: 0.07 + 0.15 + 0.15 = 0.37 s of turning, then 0.3
  // s of fading, 0.67 s in all. Other results skip straight to the fade.
  if (result == SelectWordResult::Wrong || result == SelectWordResult::AlreadyFound) {
    sequence.Append(kiln::DoLocalRotate(t, {0, 0, kShakeFirstAngle}, ShakeFirstDuration));
    sequence.Append(kiln::DoLocalRotate(t, {0, 0, kShakeSecondAngle}, ShakeSecondDuration));
    sequence.Append(kiln::DoLocalRotate(t, {0, 0, 0}, kShakeBackDuration));
  }
  sequence.Append(kiln::DoFade(GetCanvasGroup(), 0, FadeDuration));
  return sequence;
}

kiln::Tween CurrentWordCharacterController::PlayAcceptAnimation(kiln::RectTransform& target, float duration) {
  ResetAnimation();
  kiln::Ref<BaseVfx> fly = TakeFlyEffect(GetTransform());
  // Held as a Ref because the callback runs only after the flight and tests then whether the
  // target still exists.
  kiln::Ref<kiln::RectTransform> landing = &target;
  kiln::Rect targetRect = target.GetRect();
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  sequence.SetTarget(&GetTransform());
  sequence.Join(kiln::DoMove(GetTransform(), target.Position(), duration));
  sequence.Join(kiln::DoSizeDelta(GetRectTransform(), {targetRect.width, targetRect.height}, duration));
  sequence.AppendCallback([fly, landing] {
    if (landing) VfxPool::Instance()->GetPoolItem(VfxType::GameCharacterAccept, landing.Get(), true);
    ReturnEffect(fly);
  });
  sequence.SetEase(kiln::Ease::InQuad);
  return sequence;
}

kiln::Tween CurrentWordCharacterController::PlayCollectAnimation(kiln::RectTransform& target, float duration) {
  ResetAnimation();
  kiln::Ref<BaseVfx> fly = TakeFlyEffect(GetTransform());
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  sequence.SetTarget(&GetTransform());
  sequence.Join(kiln::DoMove(GetTransform(), target.Position(), duration));
  // The fade has its own cubic ease, which keeps the tile visible for much of the flight: halfway
  // through the fade's own time only 0.5 cubed, or 0.125, of it is done.
  sequence.Join(kiln::DoFade(GetCanvasGroup(), 0, duration).SetEase(kiln::Ease::InCubic));
  sequence.AppendCallback([fly] { ReturnEffect(fly); });
  sequence.SetEase(kiln::Ease::InQuad);
  return sequence;
}

void CurrentWordCharacterController::ResetAnimation() {
  // The tweens are registered under different targets, so each target is killed separately. This
  // comes before the values are set, or a running fade could overwrite the alpha again.
  if (backgroundImage) kiln::Tweening::KillTarget(backgroundImage.Get());
  kiln::Tweening::KillTarget(&GetCanvasGroup());
  kiln::Tweening::KillTarget(&GetTransform());
  GetCanvasGroup().alpha = 1;
  GetTransform().SetLocalScale(kiln::Vector3::One());
}

}  // namespace Corvane::Screens::Game
