#pragma once
// Built-in configuration of the outside analytics services that must not be written
// into the code: the store's public key for purchase validation (base64 of the DER
// form of an RSA public key), and the attribution service's developer key (22
// letters and digits) and host domain. Read once from the built-in resource
// "Settings/Analytics/rl_analytics_services"; never logged. A missing or unreadable
// resource leaves the values empty with an error log, and validations then fail at
// the service.
#include <string>

#include "engine/Json.h"

namespace Corvane::Modules::Analytics {

struct AnalyticsServicesSettings {
  std::string PurchaseValidationPublicKey;
  std::string AppsFlyerDevKey;
  std::string AppsFlyerHost;

  static const AnalyticsServicesSettings& Instance();
};
KILN_FIELDS(AnalyticsServicesSettings, PurchaseValidationPublicKey, AppsFlyerDevKey, AppsFlyerHost)

}  // namespace Corvane::Modules::Analytics
