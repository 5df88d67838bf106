/*
 * Reads the scaler's reference resolution anew on each call, and Ratio and SafeArea both build on
 * that size, so without a scaler they work from zero.
 */
#include "foundation/CanvasScalerSingleton.h"

#include "engine/Screen.h"
#include "foundation/SafeArea.h"

namespace Corvane::Screens {

kiln::Vector2 CanvasScalerSingleton::Size() const {
  kiln::CanvasScaler* s = canvasScaler.Get();
  return s ? s->referenceResolution : kiln::Vector2{};
}

kiln::Vector2 CanvasScalerSingleton::Ratio() const {
  kiln::Vector2 size = Size();
  int w = kiln::Screen::Width(), h = kiln::Screen::Height();
  // A 1080-unit reference width on a 2160-pixel screen gives 0.5.
  return {w > 0 ? size.x / static_cast<float>(w) : 1.0f, h > 0 ? size.y / static_cast<float>(h) : 1.0f};
}

SafeAreaHelper::Runtime::ScreenHelpers::IScreenHelper& CanvasScalerSingleton::SafeArea() const {
  kiln::Vector2 size = Size();
  return SafeAreaHelper::Runtime::SafeArea::GetHelperInPoints(size.x, size.y);
}

}  // namespace Corvane::Screens
