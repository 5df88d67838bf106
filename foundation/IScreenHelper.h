#pragma once
// The display cut-out's insets, expressed at some scale of the screen's pixels.
namespace SafeAreaHelper::Runtime::ScreenHelpers {

class IScreenHelper {
 public:
  virtual ~IScreenHelper() = default;
  virtual float OffsetTop() const = 0;
  virtual float OffsetBottom() const = 0;
  virtual float OffsetLeft() const = 0;
  virtual float OffsetRight() const = 0;
  // Re-expresses the insets at ratioX / ratioY units per screen pixel.
  virtual void ChangeRatio(float ratioX, float ratioY) = 0;
};

}  // namespace SafeAreaHelper::Runtime::ScreenHelpers
