#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace kiln::ease {
namespace {
constexpr double kPi = std::numbers::pi;

double Pow(double t, int n) {
  double r = t;
  for (int i = 1; i < n; ++i) r *= t;
  return r;
}
double InPow(double t, int n) { return Pow(t, n); }
double OutPow(double t, int n) { return 1.0 - Pow(1.0 - t, n); }
double InOutPow(double t, int n) {
  return t < 0.5 ? Pow(2.0, n - 1) * Pow(t, n) : 1.0 - Pow(-2.0 * t + 2.0, n) / 2.0;
}

double Curve(Ease e, double t) {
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
}  // namespace

float Evaluate(Ease e, float t) { return static_cast<float>(EvaluatePrecise(e, t)); }

double EvaluatePrecise(Ease e, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (e == Ease::Linear) return t;
  return Curve(e, t);
}

double Inverse(Ease e, double v) {
  if (v <= 0) return 0;
  if (v >= 1) return 1;
  if (e == Ease::Linear) return v;
  double lo = 0, hi = 1;
  for (int i = 0; i < 60; ++i) {
    double mid = (lo + hi) / 2;
    if (Curve(e, mid) < v) lo = mid; else hi = mid;
  }
  return hi;
}

}  // namespace kiln::ease
