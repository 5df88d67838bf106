#pragma once
// Whether the Facebook SDK can run on this device.
//
// Least form of the social-network helper: the availability test only; the rest comes
// with the social platform.
#include <string>

namespace Corvane::Modules::Social {

class FacebookHelper {
 public:
  // False only on old Android versions: an operating-system description holding
  // "API-" after its first character followed by a level of at most 23.
  static bool IsFacebookAvailable();
  static bool IsFacebookAvailable(const std::string& operatingSystem);
  // This device's operating-system description ("<system> <release>").
  static std::string OperatingSystem();
};

}  // namespace Corvane::Modules::Social
