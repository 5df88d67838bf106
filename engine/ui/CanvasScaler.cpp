/*
 * Works out a UI scale from the screen and the chosen mode, then applies it to the canvas on the
 * same object, on enable and in every update.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/Screen.h"
#include "engine/ui/Canvas.h"

namespace kiln {

float CanvasScaler::ComputeScaleFactor() const {
  float sw = static_cast<float>(Screen::Width()), sh = static_cast<float>(Screen::Height());
  switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
      return scaleFactor > 0 ? scaleFactor : 1.0f;
    case ScaleMode::ConstantPhysicalSize: {
      float dpi = Screen::Dpi() > 0 ? Screen::Dpi() : fallbackScreenDPI;
      return dpi > 0 && defaultSpriteDPI > 0 ? dpi / defaultSpriteDPI : 1.0f;
    }
    case ScaleMode::ScaleWithScreenSize:
      break;
  }
  float rw = referenceResolution.x, rh = referenceResolution.y;
  if (!(sw > 0 && sh > 0 && rw > 0 && rh > 0)) return 1.0f;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(sw / rw, sh / rh);
    case ScreenMatchMode::Shrink:
      return std::max(sw / rw, sh / rh);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // In log space doubling and halving cancel out: ratios of 2 and 0.5 with a match of 0.5 give
  // logs 1 and -1, which blend to 0 and a scale of 1, where a plain average would give 1.25.
  float logW = std::log2(sw / rw), logH = std::log2(sh / rh);
  return std::pow(2.0f, math::Lerp(logW, logH, math::Clamp01(matchWidthOrHeight)));
}

void CanvasScaler::Handle() {
  if (auto* canvas = GetComponent<Canvas>()) {
    float s = ComputeScaleFactor();
    // SetScaleFactor fits the canvas itself, so only an unchanged scale needs the separate fit.
    if (s != canvas->ScaleFactor()) canvas->SetScaleFactor(s);
    else canvas->FitToScreen();
  }
}

}  // namespace kiln
