/*
 * Fills the base class's four insets in screen pixels while its ratios are still 1, so a later
 * ChangeRatio can rescale them.
 */
#include "foundation/AndroidScreenHelper.h"

#include <exception>

#include "engine/Log.h"
#include "engine/Screen.h"

namespace SafeAreaHelper::Runtime::ScreenHelpers {

AndroidScreenHelper::AndroidScreenHelper() {
  const kiln::DisplayCutoutProvider* cutout = kiln::Screen::CutoutProvider();
  if (!cutout) return;
  try {
    if (!cutout->HasCutout()) return;
    offsetTop_ = static_cast<float>(cutout->SafeInsetTop());
    offsetBottom_ = static_cast<float>(cutout->SafeInsetBottom());
    offsetLeft_ = static_cast<float>(cutout->SafeInsetLeft());
    offsetRight_ = static_cast<float>(cutout->SafeInsetRight());
  } catch (const std::exception& e) {
    kiln::Log::Warning(std::string("[SafeArea] reading the cut-out failed: ") + e.what());
  } catch (...) {
    // Covers thrown values not derived from std::exception, so these do not escape the constructor
    // either.
    kiln::Log::Warning("[SafeArea] reading the cut-out failed");
  }
}

}  // namespace SafeAreaHelper::Runtime::ScreenHelpers
