/*
 * Answers from the engine's current application and screen values, keeping nothing between calls.
 */
#include "foundation/PlatformUtils.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Screen.h"

namespace Corvane::Utils {

bool PlatformUtils::IsInternetAvailable() {
  return kiln::Application::InternetReachability() != kiln::NetworkReachability::NotReachable;
}

float PlatformUtils::SafeAreaHeight() {
  const kiln::Rect area = kiln::Screen::SafeArea();
  const float screenHeight = static_cast<float>(kiln::Screen::Height());
  // An area.y of zero falls back to the difference between screen and safe-area heights. With
  // area.y 100 on a screen 2272 high, the result is 100 * 0.5 * 1.1, about 55.
  const float inset = area.y > std::numeric_limits<float>::denorm_min() ? area.y
                                                                         : std::fabs(screenHeight - area.height);
  return inset * (1136.0f / screenHeight) * 1.1f;
}

int PlatformUtils::GetAndroidSdkVersion() { throw std::runtime_error("no Android platform"); }

}  // namespace Corvane::Utils
