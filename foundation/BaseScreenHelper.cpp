#include "foundation/BaseScreenHelper.h"

#include <cmath>

namespace SafeAreaHelper::Runtime::ScreenHelpers {
namespace {
float Usable(float ratio) { return std::isfinite(ratio) && ratio > 0 ? ratio : 1.0f; }
}  // namespace

void BaseScreenHelper::ChangeRatio(float ratioX, float ratioY) {
  ratioX = Usable(ratioX);
  ratioY = Usable(ratioY);
  _offsetTop = _offsetTop / _ratioY * ratioY;
  _offsetBottom = _offsetBottom / _ratioY * ratioY;
  _offsetLeft = _offsetLeft / _ratioX * ratioX;
  _offsetRight = _offsetRight / _ratioX * ratioX;
  _ratioX = ratioX;
  _ratioY = ratioY;
}

}  // namespace SafeAreaHelper::Runtime::ScreenHelpers
