/*
 * Waits in a tween sequence between a state entry and the trigger; the sequence carries this
 * component as its id, so disabling the component both ends the subscription and cancels a pending
 * trigger.
 */
#include "foundation/animations/animators/DelayedStateMachineBehaviour.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/media/Animator.h"
#include "engine/tween/Tweening.h"

namespace Corvane::Animations::Animators {

void DelayedStateMachineBehaviour::OnEnable() {
  if (auto* animator = GetGameObject().GetComponent<kiln::Animator>())
    stateEntered_ = animator->OnStateEntered.Add([this](const std::string&) { OnStateEnter(); });
}

void DelayedStateMachineBehaviour::OnDisable() {
  stateEntered_.Reset();
  kiln::Tweening::Kill(kiln::TweenId(static_cast<const kiln::Object*>(this)));
}

void DelayedStateMachineBehaviour::OnStateEnter() {
  auto* animator = GetGameObject().GetComponent<kiln::Animator>();
  if (!animator || !animator->GetCurrentAnimatorStateInfo().IsTag(kDefaultStateTag)) return;
  // The animator is held by a Ref and looked up again when the delay ends, since it may be gone by
  // then.
  kiln::Ref<kiln::Animator> target = animator;
  kiln::Sequence wait = kiln::Tweening::NewSequence();
  wait.SetId(kiln::TweenId(static_cast<const kiln::Object*>(this)));
  wait.AppendInterval(kiln::Random::Range(minDelay, maxDelay));
  wait.AppendCallback([target] {
    if (auto* a = target.Get()) a->SetTrigger(kPlayAnimationTrigger);
  });
}

}  // namespace Corvane::Animations::Animators
