/*
 * Moves the cursor along a tweened path and switches its particle trail to match. DoPath replaces
 * a running sequence with a new one; Disable and OnDisable kill it, so no tween goes on moving a
 * hidden cursor.
 */
#include "game/alphabet/TutorialCursor.h"

#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"

namespace Corvane::Screens::Game::Alphabet {

namespace {
constexpr int kPathResolution = 10;
constexpr float kTrailPause = 0.1f;
}  // namespace

void TutorialCursor::Initialize() {
  SetTrailVisible(false);
  GetGameObject().SetActive(false);
}

void TutorialCursor::DoPath(std::vector<kiln::Vector3> points, float duration, bool withTrail, int loops,
                            kiln::PathType pathType, kiln::Ease ease) {
  // The old sequence goes first, or two of them would move the same transform.
  animation_.Kill();
  GetGameObject().SetActive(true);
  animation_ = kiln::Tweening::NewSequence();
  kiln::PathTween path =
      kiln::DoPath(GetTransform(), std::move(points), duration, pathType, kiln::PathMode::Full3D, kPathResolution);
  path.SetEase(ease);
  animation_.Append(path);
  if (withTrail) {
    SetTrailVisible(true);
    if (auto* t = trail.Get()) t->emission.enabled = true;
    // The callbacks hold the trail by reference and test it, since the trail may be destroyed
    // before they run.
    kiln::Ref<kiln::ParticleSystem> trailRef = trail;
    animation_.AppendCallback([trailRef] {
      if (!trailRef) return;
      trailRef->emission.enabled = false;
      // The pause runs outside the sequence, so it does not lengthen the loop: emission comes back
      // 0.1 s into the next one.
      kiln::Tweening::DelayedCall(
          kTrailPause,
          [trailRef] {
            if (trailRef) trailRef->emission.enabled = true;
          },
          true);
    });
  }
  animation_.SetLoops(loops, kiln::LoopType::Restart);
  // Ties the sequence to the transform, so it can be found by that target.
  animation_.SetTarget(&GetTransform());
}

void TutorialCursor::Disable() {
  animation_.Kill();
  SetTrailVisible(false);
  GetGameObject().SetActive(false);
}

void TutorialCursor::ReloadTrail() {
  if (auto* t = trail.Get()) {
    t->Clear();
    t->Play();
  }
}

void TutorialCursor::OnDisable() { animation_.Kill(); }

void TutorialCursor::SetTrailVisible(bool visible) {
  if (auto* t = trail.Get()) t->GetGameObject().SetActive(visible);
}

}  // namespace Corvane::Screens::Game::Alphabet
