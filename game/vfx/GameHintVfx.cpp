/*
 * Starts the wand, rocket and firefly hint effects. The wand plays its animation directly, while
 * the rocket and the firefly place their view, build a curved path and return a sequence holding
 * the delay, the flight and the callbacks. Random sides and angles vary the approach, and lengths
 * pass through BoardUnits before they are divided by a speed. The firefly's callbacks are tied to
 * waypoint indices, so Waypoints and the firefly's Show must agree on the order of the points.
 */
#include "game/vfx/GameHintVfx.h"

#include <cmath>

#include "engine/Random.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "game/vfx/BoardUnits.h"
#include "shell/audio/AudioController.h"

namespace Corvane::Views::VFX {

namespace {

using Corvane::Audio::AudioActionType;

void Play(AudioActionType action) { Corvane::Audio::AudioController::Instance()->PlayAudioAction(action); }

// Turns an offset, not a position: callers pass the way from a start point and add that start back
// afterwards.
kiln::Vector3 TurnAboutZ(kiln::Vector3 v, float degrees) { return kiln::Quaternion::Euler({0, 0, degrees}) * v; }

void SetActive(const kiln::Ref<kiln::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// ---- Wand ----------------------------------------------------------------------

void GameHintWandVfx::OnInitializePoolItem() {
  // Drops whatever animation an earlier use left on the tracks.
  if (auto* skeleton = wandSkeletonGraphic.Get()) skeleton->GetAnimationState().ClearTracks();
}

void GameHintWandVfx::Show() {
  Play(AudioActionType::HintWandSmash);
  if (auto* skeleton = wandSkeletonGraphic.Get()) {
    skeleton->GetAnimationState().SetAnimation(0, ShowAnimation, false);
    skeleton->Advance();
  }
}

// ---- Rocket --------------------------------------------------------------------

void GameHintRocketVfx::OnInitializePoolItem() {
  SetActive(rocketView, false);
  SetActive(blastEffects, false);
}

kiln::Tween GameHintRocketVfx::Show(kiln::Vector3 target, float minX, float maxX, float delay) {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  if (!rocketView) return sequence;
  kiln::Ref<kiln::GameObject> kRocket = rocketView;
  kiln::Ref<kiln::GameObject> blast = blastEffects;
  // Half the rocket's width, brought to world units by the lossy scale so it can be added to minX
  // and maxX. Without a rect transform it stays 0 and the flight starts exactly on the edge.
  float half = 0;
  if (auto* rect = kiln::GetRectTransform(*kRocket))
    half = rect->GetRect().width * rect->LossyScale().x / 2;
  const int side = kiln::Random::Range(0, 2);
  // With a range of -3 to 3 and a half width of 0.5, side 1 starts at 3.5 and the other side at
  // -3.5.
  const float startX = side == 1 ? maxX + half : minX - half;
  const kiln::Vector3 start{startX, target.y, 0};
  const float angle = kiln::Random::Range(-rocketMaxAngleOffset, rocketMaxAngleOffset);
  // Half the horizontal way to the target, swung about the start; an angle of 0 gives a straight
  // flight. From -3.5 to a target at 1 the offset is 2.25 before turning.
  const kiln::Vector3 middle = start + TurnAboutZ({(target.x - startX) * 0.5f, 0, 0}, angle);
  const kiln::Vector3 end{target.x, target.y, 0};
  kRocket->GetTransform().SetPosition(start);
  kRocket->SetActive(true);
  // Only the horizontal distance counts, so the bend does not change the flight time.
  const float duration =
      rocketSpeed > 0 ? BoardUnits::ToUnits(std::fabs(target.x - startX), &GetTransform()) / rocketSpeed : 0;
  sequence.AppendInterval(delay);
  sequence.AppendCallback([] { Play(AudioActionType::HintRocketStart); });
  kiln::PathTween path = kiln::DoPath(kRocket->GetTransform(), {start, middle, end}, duration,
                                      kiln::PathType::CatmullRom, kiln::PathMode::Sidescroller2D, 10);
  path.SetLookAhead(0.01f);
  path.SetEase(kiln::Ease::InQuad);
  sequence.Append(path);
  sequence.AppendCallback([kRocket, blast] {
    SetActive(blast, true);
    SetActive(kRocket, false);
    Play(AudioActionType::HintRocketBlast);
  });
  return sequence;
}

// ---- Firefly -------------------------------------------------------------------

void GameHintFireflyVfx::Awake() {
  // Kept once, so that repeated flights scale from the same size and not from the previous
  // flight's result.
  if (fireflyIconRect) iconBaseScale_ = fireflyIconRect->LocalScale();
}

// With horizontal cells at x 0, 1 and 2 on y 0 and side 1, the points after the start and the
// turned midpoint are (-0.9, 1.1), (-1.8, 0) and (-0.9, -1.1), a loop before the word. Then come
// the first cell, (0.5, -0.2), the second cell, (1.5, 0.2), the third cell and the exit at (5, 0).
// Five points precede the cells and each cell adds two, so n cells give 5 + 2n.
std::vector<kiln::Vector3> GameHintFireflyVfx::Waypoints(kiln::Vector3 start, const std::vector<kiln::Vector3>& cells,
                                                         bool horizontal, int side, float angle) {
  std::vector<kiln::Vector3> points;
  if (cells.empty()) return points;
  const kiln::Vector3 c0 = cells.front();
  // A single cell has no spacing to measure, so d is 0 and the loop and exit points collapse onto
  // the cell.
  const float d = cells.size() > 1 ? kiln::Vector3::Distance(cells[0], cells[1]) : 0;
  // Up is +y on screen.
  const kiln::Vector3 sideDirection =
      horizontal ? (side == 1 ? kiln::Vector3{0, 1, 0} : kiln::Vector3{0, -1, 0})
                 : (side == 1 ? kiln::Vector3{-1, 0, 0} : kiln::Vector3{1, 0, 0});
  const kiln::Vector3 back = horizontal ? kiln::Vector3{-1, 0, 0} : kiln::Vector3{0, 1, 0};
  const kiln::Vector3 forward = horizontal ? kiln::Vector3{1, 0, 0} : kiln::Vector3{0, -1, 0};
  points.push_back(start);
  points.push_back(start + TurnAboutZ((c0 - start) * 0.5f, angle));
  kiln::Vector3 p2 = c0 + sideDirection * (1.1f * d) + back * (0.9f * d);
  p2.z = c0.z;
  points.push_back(p2);
  points.push_back(horizontal ? kiln::Vector3{p2.x - 0.9f * d, c0.y, start.z}
                              : kiln::Vector3{c0.x, p2.y + 0.9f * d, start.z});
  points.push_back(horizontal ? kiln::Vector3{p2.x, side == 1 ? c0.y - 1.1f * d : c0.y + 1.1f * d, start.z}
                              : kiln::Vector3{side == 1 ? c0.x + 1.1f * d : c0.x - 1.1f * d, p2.y, start.z});
  // The alternate side starts opposite to `side` and flips after every cell.
  float alternate = -1;
  for (const kiln::Vector3& cell : cells) {
    points.push_back(cell);
    points.push_back(cell + forward * (d / 2) + sideDirection * (alternate * 0.4f * d / 2));
    alternate = -alternate;
  }
  // The weave point after the last cell gives way to an exit three spacings beyond it.
  points.back() = cells.back() + forward * (3 * d);
  return points;
}

kiln::Tween GameHintFireflyVfx::Show(kiln::Vector3 start, const std::vector<kiln::Vector3>& cells,
                                     float cellSizeRatio, bool horizontal, float delay,
                                     std::function<void()> onCellSit) {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  // The callback still goes into the sequence, without the delay, so a caller waiting for
  // onCellSit is served even when nothing flies.
  if (!fireflyView || cells.empty()) {
    if (onCellSit) sequence.AppendCallback(onCellSit);
    return sequence;
  }
  const int side = kiln::Random::Range(0, 2);
  const float angle = kiln::Random::Range(-maxAngleOffset, maxAngleOffset);
  std::vector<kiln::Vector3> points = Waypoints(start, cells, horizontal, side, angle);
  // Must match the five points Waypoints puts ahead of the first cell.
  const int sitPoint = 5;
  const int fadePoint = static_cast<int>(points.size()) - 3;
  float length = 0;
  // Sums the straight segments, which approximates the length of the curve.
  for (size_t i = 1; i < points.size(); ++i) length += kiln::Vector3::Distance(points[i - 1], points[i]);
  const float duration = speed > 0 ? BoardUnits::ToUnits(length, &GetTransform()) / speed : 0;

  kiln::Ref<kiln::GameObject> view = fireflyView;
  view->GetTransform().SetPosition(start);
  view->SetActive(true);
  kiln::Ref<kiln::Image> icon = fireflyIcon;
  sequence.AppendInterval(delay);
  kiln::PathTween path = kiln::DoPath(view->GetTransform(), points, duration, kiln::PathType::CatmullRom,
                                      kiln::PathMode::Sidescroller2D, 10);
  path.SetLookAhead(0.3f);
  path.SetEase(kiln::Ease::Linear);
  path.OnWaypointChange([onCellSit, icon, sitPoint, fadePoint](int index) {
    if (index == sitPoint && onCellSit) onCellSit();
    if (index == fadePoint && icon) kiln::DoFade(*icon, 0, 0.5f);
  });
  sequence.Append(path);
  if (fireflyIconRect) {
    fireflyIconRect->SetLocalScale(iconBaseScale_);
    sequence.Join(kiln::DoScale(*fireflyIconRect, iconBaseScale_ * cellSizeRatio, 0.8f));
  }
  if (icon) {
    // Transparent from now on, so the firefly stays unseen during the delay although its view is
    // already active.
    icon->SetAlpha(0);
    sequence.Join(kiln::DoFade(*icon, 1, 0.6f));
  }
  return sequence;
}

}  // namespace Corvane::Views::VFX
