#pragma once
// The screen's size and safe area. Headless there is no display, so the values
// are whatever was last set (tests set them); by default a 1080 x 1920 portrait
// screen with unknown dpi (0) and no insets.
#include "engine/Math.h"

namespace kiln {

class Screen {
 public:
  static int Width();
  static int Height();
  // Dots per inch; 0 when unknown.
  static float Dpi();
  // The part of the screen free of notches and rounded corners, in pixels,
  // origin at the bottom-left corner: y is the bottom inset.
  static Rect SafeArea();

  // Also resets the safe area to the whole new screen.
  static void Set(int width, int height, float dpi);
  static void SetSafeArea(const Rect& area);
};

}  // namespace kiln
