#pragma once
// Insets kept with the ratio they are currently expressed in (1: screen pixels).
// A ratio that is not above 0 (a zero-sized screen or reference) is taken as 1, so
// rescaling never divides by zero and the insets are never lost.
#include "foundation/IScreenHelper.h"

namespace SafeAreaHelper::Runtime::ScreenHelpers {

class BaseScreenHelper : public IScreenHelper {
 public:
  float OffsetTop() const override { return _offsetTop; }
  float OffsetBottom() const override { return _offsetBottom; }
  float OffsetLeft() const override { return _offsetLeft; }
  float OffsetRight() const override { return _offsetRight; }
  void ChangeRatio(float ratioX, float ratioY) override;

 protected:
  float _ratioX = 1, _ratioY = 1;
  float _offsetTop = 0, _offsetBottom = 0, _offsetLeft = 0, _offsetRight = 0;
};

}  // namespace SafeAreaHelper::Runtime::ScreenHelpers
