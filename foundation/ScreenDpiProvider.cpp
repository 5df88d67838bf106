/*
 * Converts between density-independent and physical pixels, asking the screen for its dpi again on
 * each call.
 */
#include "foundation/ScreenDpiProvider.h"

#include <cmath>

#include "engine/Screen.h"

namespace Corvane::Utils {

float ScreenDpiProvider::GetDPI() const {
  float dpi = kiln::Screen::Dpi();
  return dpi > 0 ? dpi : kDefaultDPI;
}

int ScreenDpiProvider::DpToPixel(float dp) const {
  // At 320 dpi, 10 dp give 10 * 320 / 160 = 20 pixels.
  return static_cast<int>(std::nearbyint(dp * GetDPI() / kDefaultDPI));
}

int ScreenDpiProvider::PixelToDpi(float pixels) const {
  // The inverse: at 320 dpi the scale is 2, so 20 pixels give 10.
  return static_cast<int>(std::nearbyint(pixels / GetDPIScale()));
}

}  // namespace Corvane::Utils
