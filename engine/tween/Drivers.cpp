/*
 * Turns eased progress into values for three tween drivers: an orientation by Euler angles, a
 * decaying punch and a whole-number count. Start captures what rotation and punch measure from, so
 * it must run before their Apply. Those two write through their setter at once, while the count
 * queues its report in the caller's callback list.
 */
#include "engine/tween/Drivers.h"

#include <algorithm>
#include <numbers>

namespace kiln::detail {

// The remainder lies strictly within a full turn either way, so one correction is enough: 350 to
// 10 gives -340, then 20.
float ShortestTurn(float from, float to) {
  float d = std::fmod(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  if (d <= -180.0f) d += 360.0f;
  return d;
}

RotationDriver::RotationDriver(std::function<Quaternion()> getter, std::function<void(Quaternion)> setter,
                               Vector3 end, RotateMode mode)
    : get_(std::move(getter)), set_(std::move(setter)), endArg_(end), mode_(mode) {}

void RotationDriver::Start() {
  start_ = get_ ? get_().EulerAngles() : Vector3{};
  if (relative_) {
    change_ = endArg_;
  } else if (mode_ == RotateMode::Fast) {
    change_ = {ShortestTurn(start_.x, endArg_.x), ShortestTurn(start_.y, endArg_.y),
               ShortestTurn(start_.z, endArg_.z)};
  } else {
    change_ = endArg_ - start_;
  }
}

void RotationDriver::Apply(float e, int loop, std::vector<TweenCallback>&) {
  if (!set_) return;
  // Each further loop adds one whole change: loop 2 at e 0.5 stands at start plus 2.5 changes.
  set_(Quaternion::Euler(start_ + change_ * (static_cast<float>(loop) + e)));
}

PunchDriver::PunchDriver(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 by,
                         int vibrato, float elasticity)
    : get_(std::move(getter)),
      set_(std::move(setter)),
      by_(by),
      halfSwings_(std::max(1, vibrato * 2)),
      elasticity_(std::clamp(elasticity, 0.0f, 1.0f)) {}

void PunchDriver::Start() { start_ = get_ ? get_() : Vector3{}; }

void PunchDriver::Apply(float e, int, std::vector<TweenCallback>&) {
  if (!set_) return;
  if (e <= 0 || e >= 1) return set_(start_);
  // Odd half swings go towards by_, even ones away from it, and elasticity 0 flattens the latter.
  double swing = std::sin(std::numbers::pi * halfSwings_ * e);
  if (swing < 0) swing *= elasticity_;
  float reach = static_cast<float>((1.0 - e) * swing);
  set_(start_ + by_ * reach);
}

CountDriver::CountDriver(int from, int to, std::function<void(int)> onValue)
    : from_(from), to_(to), last_(from), onValue_(std::move(onValue)) {}

void CountDriver::Apply(float e, int, std::vector<TweenCallback>& out) {
  // Whole values are cut towards the start, so the last one shows only at the end.
  double v = from_ + static_cast<double>(to_ - from_) * e;
  // Counting 5 to 0, halfway is 2.5 and shows 3.
  int whole = e >= 1 ? to_ : static_cast<int>(to_ >= from_ ? std::floor(v) : std::ceil(v));
  if (whole == last_) return;
  last_ = whole;
  if (onValue_) out.push_back([f = onValue_, whole] { f(whole); });
}

}  // namespace kiln::detail
