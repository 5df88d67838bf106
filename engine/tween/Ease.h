#pragma once
// Easing curves: pure functions of progress t in [0, 1] with f(0) = 0 and f(1) = 1
// exactly. Interpolating a value is the tween's business, not the curve's.
namespace kiln {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InSine, OutSine, InOutSine,
};

// The ease a tween gets when nobody sets one. Sequences default to Linear instead,
// so that a sequence only warps its timeline when asked to.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

namespace ease {
// The curve's value at t (clamped to [0, 1]); 0 and 1 map to exactly 0 and 1.
float Evaluate(Ease ease, float t);
// The same in double precision, for placing points of a warped timeline.
double EvaluatePrecise(Ease ease, double t);
// The t whose value is v, for the monotone curves above (clamped to [0, 1]). Used
// to find when a warped timeline reaches a point; exact for Linear.
double Inverse(Ease ease, double v);
}  // namespace ease

}  // namespace kiln
