#pragma once
// Density-independent pixels. A screen that reports no dpi (0, or anything not
// above 0) counts as kDefaultDPI, so the conversions never divide by zero. Results
// round to the nearest whole number, halves to even.
namespace Corvane::Utils {

class ScreenDpiProvider {
 public:
  static constexpr float kDefaultDPI = 160;

  // The screen's dots per inch, kDefaultDPI when the screen reports none.
  float GetDPI() const;
  float GetDPIScale() const { return GetDPI() / kDefaultDPI; }
  int DpToPixel(float dp) const;
  int PixelToDpi(float pixels) const;
};

}  // namespace Corvane::Utils
