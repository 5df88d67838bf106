/*
 * Drives one pointer object with endless tween sequences. Each Play method first kills what is
 * running, sets the tilt and builds a new sequence, whose opening callback puts position, scale
 * and alpha back at the start of every loop. The callbacks hold a Ref to the view and test it, as
 * they can run after the view is gone.
 */
#include "game/tutorials/views/GameTutorialPointerView.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/media/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/Tweening.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"

namespace Corvane::Tutorials {

namespace {

kiln::Vector3 TurnedAboutZ(kiln::Vector3 v, float degrees) { return kiln::Quaternion::Euler({0, 0, degrees}) * v; }

// A zero vector comes back as zero instead of being divided by zero, so a swipe with equal ends
// gives five equal points.
kiln::Vector3 Normalised(kiln::Vector3 v) {
  const float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return length > 0 ? v / length : kiln::Vector3{};
}

}  // namespace

std::vector<kiln::Vector3> GameTutorialPointerView::SwipePath(kiln::Vector3 from, kiln::Vector3 to) {
  // Half-way, bent a little off the straight line so the gesture reads as a hand's.
  const kiln::Vector3 half = TurnedAboutZ((to - from) * 0.5f, 10);
  const kiln::Vector3 n = Normalised(half);
  // The way starts 0.3 units before `from` and runs about 0.3 past `to`. From (0, 0) to (2, 0) the
  // points are about (-0.30, -0.05), (0, 0), (0.98, 0.17), (2, 0) and (2.30, -0.05).
  return {from - n * 0.3f, from, from + half, to, to + TurnedAboutZ(n * 0.3f, -20)};
}

kiln::CanvasGroup& GameTutorialPointerView::Group() {
  if (!group_) {
    group_ = GetGameObject().GetComponent<kiln::CanvasGroup>();
    if (!group_) group_ = GetGameObject().AddComponent<kiln::CanvasGroup>();
  }
  return *group_;
}

// Finds the sequences by the id given with SetId(this); one built without that id would keep
// running.
void GameTutorialPointerView::StopTweens() { kiln::Tweening::Kill(this); }

// Activates the object because Hide leaves it inactive, and starts at alpha 0 so that the fade-in
// has something to raise.
void GameTutorialPointerView::ShowAt(kiln::Vector3 position, kiln::Vector3 scale) {
  GetGameObject().SetActive(true);
  GetTransform().SetPosition(position);
  GetTransform().SetLocalScale(scale);
  Group().alpha = 0;
}

void GameTutorialPointerView::PlaySwipeAnimation(kiln::Vector3 from, kiln::Vector3 to) {
  StopTweens();
  // A vertical swipe is drawn with the pointer tilted, so the finger does not hide it.
  const float tilt = std::fabs(to.x - from.x) < 0.01f ? 30.0f : 0.0f;
  GetTransform().SetLocalEulerAngles({0, 0, tilt});
  const std::vector<kiln::Vector3> path = SwipePath(from, to);
  kiln::Ref<GameTutorialPointerView> self = this;
  auto trail = [self](bool on) {
    auto* view = self.Get();
    auto* particles = view ? view->trailParticleSystem.Get() : nullptr;
    if (!particles) return;
    if (on) {
      particles->Play();
    } else {
      // Clearing removes the particles already out, which would otherwise linger after emission
      // stops.
      particles->Clear();
      particles->Stop();
    }
  };
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  // The path is captured by value, since the callback runs long after this method has returned.
  sequence.AppendCallback([self, path, trail] {
    if (auto* view = self.Get()) view->ShowAt(path.front(), {2, 2, 1});
    trail(true);
  });
  // One loop takes 2.1 seconds. Scale, fade-in and path all start at 0.1; the fade-out is inserted
  // at 1.0 from the start of the sequence and ends at 1.3, while the path is still running until
  // 1.6. The pause then lasts until 2.1, where the trail is stopped.
  sequence.AppendInterval(0.1f);
  sequence.Append(kiln::DoScale(GetTransform(), 1.0f, 0.3f));
  sequence.Join(kiln::DoFade(Group(), 1, 0.3f));
  sequence.Join(kiln::DoPath(GetTransform(), path, 1.5f, kiln::PathType::CatmullRom, kiln::PathMode::Full3D, 10));
  sequence.Insert(1.0f, kiln::DoFade(Group(), 0, 0.3f));
  sequence.AppendInterval(0.5f);
  sequence.AppendCallback([trail] { trail(false); });
  sequence.SetLoops(-1).SetId(this);
}

void GameTutorialPointerView::PlayTapAnimation(kiln::Vector3 position, float angle) {
  StopTweens();
  GetTransform().SetLocalEulerAngles({0, 0, angle});
  kiln::Ref<GameTutorialPointerView> self = this;
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  sequence.AppendCallback([self, position] {
    if (auto* view = self.Get()) view->ShowAt(position, {2, 2, 2});
  });
  // One loop takes 0.9 seconds: a wait of 0.1, then 0.5 to shrink from 2 to 1 while fading in,
  // then 0.3 to grow to 1.5 while fading out.
  sequence.AppendInterval(0.1f);
  sequence.Append(kiln::DoScale(GetTransform(), 1.0f, 0.5f));
  sequence.Join(kiln::DoFade(Group(), 1, 0.5f));
  sequence.Append(kiln::DoScale(GetTransform(), 1.5f, 0.3f));
  sequence.Join(kiln::DoFade(Group(), 0, 0.3f));
  sequence.SetLoops(-1).SetId(this);
}

void GameTutorialPointerView::Hide() {
  // Stopped before deactivating, because the next loop's opening callback would activate the
  // object again.
  StopTweens();
  GetGameObject().SetActive(false);
}

}  // namespace Corvane::Tutorials
