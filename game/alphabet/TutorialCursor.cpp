#include "game/alphabet/TutorialCursor.h"

#include "engine/GameObject.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"

namespace Corvane::Screens::Game::Alphabet {

namespace {
constexpr int PathResolution = 10;
constexpr float TrailPause = 0.1f;
}  // namespace

void TutorialCursor::Initialize() {
  SetTrailVisible(false);
  GetGameObject().SetActive(false);
}

void TutorialCursor::DoPath(std::vector<kiln::Vector3> points, float duration, bool withTrail, int loops,
                            kiln::PathType pathType, kiln::Ease ease) {
  _animation.Kill();
  GetGameObject().SetActive(true);
  _animation = kiln::Tweening::NewSequence();
  kiln::PathTween path =
      kiln::DoPath(GetTransform(), std::move(points), duration, pathType, kiln::PathMode::Full3D, PathResolution);
  path.SetEase(ease);
  _animation.Append(path);
  if (withTrail) {
    SetTrailVisible(true);
    if (auto* t = trail.Get()) t->emission.enabled = true;
    kiln::Ref<kiln::ParticleSystem> trailRef = trail;
    _animation.AppendCallback([trailRef] {
      if (!trailRef) return;
      trailRef->emission.enabled = false;
      kiln::Tweening::DelayedCall(
          TrailPause,
          [trailRef] {
            if (trailRef) trailRef->emission.enabled = true;
          },
          true);
    });
  }
  _animation.SetLoops(loops, kiln::LoopType::Restart);
  _animation.SetTarget(&GetTransform());
}

void TutorialCursor::Disable() {
  _animation.Kill();
  SetTrailVisible(false);
  GetGameObject().SetActive(false);
}

void TutorialCursor::ReloadTrail() {
  if (auto* t = trail.Get()) {
    t->Clear();
    t->Play();
  }
}

void TutorialCursor::OnDisable() { _animation.Kill(); }

void TutorialCursor::SetTrailVisible(bool visible) {
  if (auto* t = trail.Get()) t->GetGameObject().SetActive(visible);
}

}  // namespace Corvane::Screens::Game::Alphabet
