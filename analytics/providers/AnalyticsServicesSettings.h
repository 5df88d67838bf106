#pragma once
// Built-in configuration of the outside analytics services that must not be written
// into the code: the store's public key for purchase validation (base64 of the DER
// form of an RSA public key). Read once from the built-in resource
// "Settings/Analytics/rl_analytics_services"; never logged. A missing or unreadable
// resource leaves the values empty with an error log, and validations then fail at
// the service.
#include <string>

#include "engine/Json.h"

namespace Corvane::Modules::Analytics {

struct AnalyticsServicesSettings {
  std::string PurchaseValidationPublicKey;

  static const AnalyticsServicesSettings& Instance();
};
KILN_FIELDS(AnalyticsServicesSettings, PurchaseValidationPublicKey)

}  // namespace Corvane::Modules::Analytics
