#pragma once
// Easing curves: pure functions of progress t in [0, 1] with f(0) = 0 and f(1) = 1
// exactly. Interpolating a value is the tween's business, not the curve's.
#include <cmath>
#include <numbers>

namespace kiln {

enum class Ease : unsigned char {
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
// The same in double precision, for placing points of a warped timeline. Inline: every
// tween evaluates its curve on every frame.
inline double EvaluatePrecise(Ease ease, double t);
// The t whose value is v, for the monotone curves above (clamped to [0, 1]). Used
// to find when a warped timeline reaches a point; exact for Linear.
double Inverse(Ease ease, double v);

namespace curve {
inline double Pow(double t, int n) {
  double r = t;
  for (int i = 1; i < n; ++i) r *= t;
  return r;
}
inline double InPow(double t, int n) { return Pow(t, n); }
inline double OutPow(double t, int n) { return 1.0 - Pow(1.0 - t, n); }
inline double InOutPow(double t, int n) {
  return t < 0.5 ? Pow(2.0, n - 1) * Pow(t, n) : 1.0 - Pow(-2.0 * t + 2.0, n) / 2.0;
}

// The raw curve, for t inside (0, 1).
inline double Curve(Ease e, double t) {
  constexpr double kPi = std::numbers::pi;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InQuad: return InPow(t, 2);
    case Ease::OutQuad: return OutPow(t, 2);
    case Ease::InOutQuad: return InOutPow(t, 2);
    case Ease::InCubic: return InPow(t, 3);
    case Ease::OutCubic: return OutPow(t, 3);
    case Ease::InOutCubic: return InOutPow(t, 3);
    case Ease::InQuart: return InPow(t, 4);
    case Ease::OutQuart: return OutPow(t, 4);
    case Ease::InOutQuart: return InOutPow(t, 4);
    case Ease::InQuint: return InPow(t, 5);
    case Ease::OutQuint: return OutPow(t, 5);
    case Ease::InOutQuint: return InOutPow(t, 5);
    case Ease::InSine: return 1.0 - std::cos(t * kPi / 2.0);
    case Ease::OutSine: return std::sin(t * kPi / 2.0);
    case Ease::InOutSine: return (1.0 - std::cos(kPi * t)) / 2.0;
  }
  return t;
}
}  // namespace curve

// EvaluatePrecise for a t already known to lie in [0, 1): every curve is exactly 0 at 0,
// so only the end needs the clamp. For the frames of running tweens, which know it.
inline double EvaluateInside(Ease e, double t) {
  if (e == Ease::Linear) return t;
  if (e == Ease::OutQuad) {  // the default ease, in line; the same sums as curve::OutPow(t, 2)
    const double r = 1.0 - t;
    return 1.0 - r * r;
  }
  return curve::Curve(e, t);
}

inline double EvaluatePrecise(Ease e, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  return EvaluateInside(e, t);
}
}  // namespace ease

}  // namespace kiln
