/*
 * Pops up a single sprite, holds it, then flies it along the shared bent path to a given point.
 * Two scales are in play: the sprite renderer's transform carries the pop, the effect's own
 * transform the optional shrink in flight. Show places the effect at once, while all later changes
 * go through the returned sequence and stop when the pool use ends.
 */
#include "shell/effects/collect/SimpleCollectVfx.h"

#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "shell/effects/collect/CollectFlightPath.h"

namespace Corvane::Views::VFX::Common::CollectItems {

namespace {
void SetActive(const kiln::Ref<kiln::Transform>& t, bool on) {
  if (t) t->GetGameObject().SetActive(on);
}
// A scale of the transform to `end` on all axes that writes only while `inUse` holds.
template <class InUse>
kiln::Tween GuardedScale(kiln::Ref<kiln::Transform> t, float end, float seconds, InUse inUse) {
  // The getter falls back to scale one when the transform is gone, so reading stays valid after
  // the object is destroyed.
  return kiln::Tweening::To<kiln::Vector3>(
             [t] { return t ? t->LocalScale() : kiln::Vector3::One(); },
             [t, inUse](kiln::Vector3 v) {
               if (t && inUse()) t->SetLocalScale(v);
             },
             kiln::Vector3{end, end, end}, seconds)
      .SetTarget(t.Get());
}
}  // namespace

void SimpleCollectVfx::OnInitializePoolItem() {
  // The sprite stays hidden until the sequence's first callback enables it; the arrival effect may
  // still be on from an earlier flight.
  if (auto* sprite = spriteRenderer.Get()) sprite->SetEnabled(false);
  SetActive(flyFinishEffects, false);
}

void SimpleCollectVfx::UpdateIconView(kiln::SpritePtr sprite) {
  if (auto* renderer = spriteRenderer.Get()) renderer->sprite = std::move(sprite);
}

kiln::Tween SimpleCollectVfx::Show(kiln::Vector3 startPosition, kiln::Vector3 endPosition, kiln::SpritePtr sprite,
                                   float startPositionMaxOffset, float flyDelay, bool scaleAtFinish) {
  if (sprite) UpdateIconView(std::move(sprite));
  auto points = CollectFlightPath::Bent(startPosition, endPosition, startPositionMaxOffset, itemMaxAngleOffset);
  float duration = CollectFlightPath::Duration(points, itemSpeed);
  GetTransform().SetPosition(points.front());
  // An earlier flight with scaleAtFinish leaves the effect at scale 0.3, so it is set back before
  // reuse.
  GetTransform().SetLocalScale(kiln::Vector3::One());

  kiln::Ref<SimpleCollectVfx> self = this;
  const unsigned use = UseNumber();
  auto inUse = [self, use] { return self && self->IsInUse(use); };
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  sequence.AppendCallback([self, inUse] {
    if (!inUse() || !self->spriteRenderer) return;
    self->spriteRenderer->SetEnabled(true);
    // Zero scale lets the pop grow from nothing to 1.3 before it settles at 1.
    self->spriteRenderer->GetTransform().SetLocalScale(kiln::Vector3::Zero());
  });
  if (auto* renderer = spriteRenderer.Get()) {
    kiln::Ref<kiln::Transform> icon = &renderer->GetTransform();
    sequence.Append(GuardedScale(icon, kPopScale, kPopDuration, inUse));
    sequence.Append(GuardedScale(icon, 1.0f, kSettleDuration, inUse));
  }
  // Pop and settle take 0.8 seconds, so a flyDelay of 0.2 starts the flight at second 1. Without a
  // renderer only the delay comes before it.
  sequence.AppendInterval(flyDelay);
  kiln::Tween path = CollectFlightPath::Tween(&GetTransform(), points, duration, inUse);
  path.OnComplete([self, inUse] {
    if (!inUse()) return;
    SetActive(self->flyFinishEffects, true);
    if (self->spriteRenderer) self->spriteRenderer->SetEnabled(false);
  });
  sequence.Append(path);
  if (scaleAtFinish) {
    kiln::Tween shrink = GuardedScale(&GetTransform(), kFinishScale, duration, inUse);
    shrink.SetEase(kiln::Ease::InQuad);
    // Join runs the shrink alongside the tween appended last, so it must follow the path's Append.
    // Equal duration and ease keep the two in step.
    sequence.Join(shrink);
  }
  sequence.SetId(static_cast<const kiln::Object*>(this));
  return sequence;
}

}  // namespace Corvane::Views::VFX::Common::CollectItems
