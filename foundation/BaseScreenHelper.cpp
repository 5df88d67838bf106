/*
 * Converts stored insets from the ratio they are held in to another.
 */
#include "foundation/BaseScreenHelper.h"

#include <cmath>

namespace SafeAreaHelper::Runtime::ScreenHelpers {
namespace {
float Usable(float ratio) { return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0f; }
}  // namespace

void BaseScreenHelper::ChangeRatio(float ratioX, float ratioY) {
  ratioX = Usable(ratioX);
  ratioY = Usable(ratioY);
  // Undoes the old ratio before applying the new: 60 held at 2 becomes 30, then 15 at 0.5.
  offsetTop_ = offsetTop_ / ratioY_ * ratioY;
  offsetBottom_ = offsetBottom_ / ratioY_ * ratioY;
  offsetLeft_ = offsetLeft_ / ratioX_ * ratioX;
  offsetRight_ = offsetRight_ / ratioX_ * ratioX;
  ratioX_ = ratioX;
  ratioY_ = ratioY;
}

}  // namespace SafeAreaHelper::Runtime::ScreenHelpers
