#pragma once
// Insets kept with the ratio they are currently expressed in (1: screen pixels).
// A ratio that is not above 0 (a zero-sized screen or reference) is taken as 1, so
// rescaling never divides by zero and the insets are never lost.
#include "foundation/IScreenHelper.h"

namespace SafeAreaHelper::Runtime::ScreenHelpers {

class BaseScreenHelper : public IScreenHelper {
 public:
  float OffsetTop() const override { return offsetTop_; }
  float OffsetBottom() const override { return offsetBottom_; }
  float OffsetLeft() const override { return offsetLeft_; }
  float OffsetRight() const override { return offsetRight_; }
  void ChangeRatio(float ratioX, float ratioY) override;

 protected:
  float ratioX_ = 1, ratioY_ = 1;
  float offsetTop_ = 0, offsetBottom_ = 0, offsetLeft_ = 0, offsetRight_ = 0;
};

}  // namespace SafeAreaHelper::Runtime::ScreenHelpers
