#pragma once
// The one shared screen helper, made (and the insets read) on first use in a run of
// the engine; later orientation or cut-out changes are not seen.
#include <memory>

#include "foundation/IScreenHelper.h"

namespace SafeAreaHelper::Runtime {

class SafeArea {
 public:
  static ScreenHelpers::IScreenHelper& ScreenHelper();
  static std::unique_ptr<ScreenHelpers::IScreenHelper> CreateScreenHelper();
  // The insets rescaled to a width x height space laid over the screen; the shared
  // helper keeps the scale of the last size asked for. A zero screen dimension
  // keeps that axis in screen pixels.
  static ScreenHelpers::IScreenHelper& GetHelperInPoints(float width, float height);
};

}  // namespace SafeAreaHelper::Runtime
