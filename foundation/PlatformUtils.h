#pragma once
// Small questions to the platform: reachability, the safe area, the OS version.
namespace Corvane::Utils {

class PlatformUtils {
 public:
  // True unless the platform reports the internet as not reachable; does not
  // probe the network.
  static bool IsInternetAvailable();

  // The bottom safe-area inset scaled to the 1136-pixel-high reference
  // layout, with a tenth more room.
  static float SafeAreaHeight();

  // The platform's API level. There is no Android bridge here, so it always
  // throws std::runtime_error("no Android platform").
  static int GetAndroidSdkVersion();
};

}  // namespace Corvane::Utils
