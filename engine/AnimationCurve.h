#pragma once
// A curve of single-precision values over time: keys (time, value) joined by cubic
// Hermite segments that leave each key with its own out tangent and reach the next
// key with its in tangent (tangents are slopes: value per unit of time).
//
// A key added without tangents is an auto key: its tangents follow its neighbours
// (the slope between them; the slope to its only neighbour at an end; flat when it
// stands alone) and are worked out again whenever keys are added. A key with given
// tangents keeps them.
//
// Outside the keys' span the wrap modes decide: Clamp holds the first or last value,
// Loop repeats the span, PingPong runs it back and forth. Both default to Clamp.
#include <initializer_list>
#include <vector>

namespace kiln {

enum class CurveWrapMode { Clamp, Loop, PingPong };

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  struct Point {
    float time;
    float value;
  };

  AnimationCurve() = default;
  // Auto keys at the points, in any order.
  AnimationCurve(std::initializer_list<Point> points);

  // Returns the key's index in time order, or -1 (and changes nothing) when a key
  // already stands at that time or the time is not finite.
  int AddKey(float time, float value);
  int AddKey(Keyframe key);

  // The keys in time order.
  const std::vector<Keyframe>& Keys() const { return keys_; }
  int Length() const { return static_cast<int>(keys_.size()); }

  // 0 without keys; the key's value with one key.
  float Evaluate(float time) const;

  CurveWrapMode preWrapMode = CurveWrapMode::Clamp;
  CurveWrapMode postWrapMode = CurveWrapMode::Clamp;

 private:
  int Insert(Keyframe key, bool autoTangents);
  void UpdateAutoTangents();
  float Wrap(float time) const;

  std::vector<Keyframe> keys_;
  std::vector<bool> auto_;  // per key: tangents follow the neighbours
};

}  // namespace kiln
