/*
 * Keeps keys sorted by time and evaluates the cubic between the two keys around a given time. Both
 * AddKey forms end in Insert, which keeps a parallel flag for automatic tangents and recomputes
 * those slopes. Evaluate answers the short curves itself and lets Wrap fold an outside time back
 * into the span.
 */
#include "engine/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace kiln {

AnimationCurve::AnimationCurve(std::initializer_list<Point> points) {
  for (const Point& p : points) AddKey(p.time, p.value);
}

int AnimationCurve::AddKey(float time, float value) { return Insert({time, value, 0, 0}, true); }

int AnimationCurve::AddKey(Keyframe key) { return Insert(key, false); }

int AnimationCurve::Insert(Keyframe key, bool autoTangents) {
  if (!std::isfinite(key.time)) return -1;
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  // The flags must shift along with the keys, since both are read by one index; the saved offset
  // is used because inserting invalidates the iterator.
  auto_.insert(auto_.begin() + index, autoTangents);
  UpdateAutoTangents();
  return static_cast<int>(index);
}

void AnimationCurve::UpdateAutoTangents() {
  const size_t n = keys_.size();
  for (size_t i = 0; i < n; ++i) {
    if (!auto_[i]) continue;
    // At an end the missing neighbour is the key itself, so a lone key gets span 0 and a flat
    // tangent.
    const Keyframe& before = keys_[i == 0 ? 0 : i - 1];
    const Keyframe& after = keys_[i + 1 == n ? i : i + 1];
    const float span = after.time - before.time;
    const float slope = span > 0 ? (after.value - before.value) / span : 0;
    keys_[i].inTangent = keys_[i].outTangent = slope;
  }
}

float AnimationCurve::Wrap(float time) const {
  const float first = keys_.front().time, last = keys_.back().time, span = last - first;
  const CurveWrapMode mode = time < first ? preWrapMode : postWrapMode;
  if (span <= 0 || mode == CurveWrapMode::Clamp || !std::isfinite(time)) return std::clamp(time, first, last);
  // fmod keeps the sign, so a negative remainder gets one period added. With keys from 0 to 2,
  // time 5 loops to 1, and PingPong turns 3 (period 4) into 4 - 3 = 1.
  float along = std::fmod(time - first, mode == CurveWrapMode::Loop ? span : 2 * span);
  if (along < 0) along += mode == CurveWrapMode::Loop ? span : 2 * span;
  if (mode == CurveWrapMode::PingPong && along > span) along = 2 * span - along;
  return first + along;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (keys_.size() == 1) return keys_.front().value;
  if (std::isnan(time)) return time;
  if (time < keys_.front().time || time > keys_.back().time) time = Wrap(time);
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float dt = b.time - a.time;
  const float s = (time - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  // The tangents are per unit of time while s runs from 0 to 1, so dt rescales them.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace kiln
