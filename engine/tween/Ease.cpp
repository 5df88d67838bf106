/*
 * Evaluates easing curves and inverts them numerically.
 */
#include "engine/tween/Ease.h"

namespace kiln::ease {

float Evaluate(Ease e, float t) { return static_cast<float>(EvaluatePrecise(e, t)); }

double Inverse(Ease e, double v) {
  if (v <= 0) return 0;
  if (v >= 1) return 1;
  if (e == Ease::Linear) return v;
  // Bisection needs a rising curve; sixty halvings narrow the bracket to about double precision.
  double lo = 0, hi = 1;
  for (int i = 0; i < 60; ++i) {
    double mid = (lo + hi) / 2;
    if (curve::Curve(e, mid) < v) lo = mid; else hi = mid;
  }
  return hi;
}

}  // namespace kiln::ease
