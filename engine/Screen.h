#pragma once
// The screen's size and safe area. Headless there is no display, so the values
// are whatever was last set (tests set them); by default a 1080 x 1920 portrait
// screen with unknown dpi (0) and no insets.
#include "engine/Math.h"

namespace kiln {

// The display cut-out's safe insets as the platform reports them, in whole pixels.
// Each read may fail (the platform bridge throws); HasCutout false means the device
// reports none (no cut-out, or a platform without the insets call).
class DisplayCutoutProvider {
 public:
  virtual ~DisplayCutoutProvider() = default;
  virtual bool HasCutout() const = 0;
  virtual int SafeInsetTop() const = 0;
  virtual int SafeInsetBottom() const = 0;
  virtual int SafeInsetLeft() const = 0;
  virtual int SafeInsetRight() const = 0;
};

// Fixed insets: the stand-in the headless run and tests install.
class FixedCutoutProvider final : public DisplayCutoutProvider {
 public:
  FixedCutoutProvider(int top, int bottom, int left, int right) : top_(top), bottom_(bottom), left_(left), right_(right) {}
  bool HasCutout() const override { return true; }
  int SafeInsetTop() const override { return top_; }
  int SafeInsetBottom() const override { return bottom_; }
  int SafeInsetLeft() const override { return left_; }
  int SafeInsetRight() const override { return right_; }

 private:
  int top_, bottom_, left_, right_;
};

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

  // The device's cut-out, null when there is none. Does not take ownership: the
  // provider must outlive its binding; null unbinds.
  static const DisplayCutoutProvider* CutoutProvider();
  static void SetCutoutProvider(const DisplayCutoutProvider* provider);

  // Seconds of inactivity before the display dims, or one of SleepTimeout's values.
  // Headless nothing dims; the value is kept for the front end and tests.
  static inline int sleepTimeout = -2;
};

struct SleepTimeout {
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;
};

}  // namespace kiln
