#pragma once
// The Facebook SDK's app events as the game calls them. Run locally: Init finishes on
// the main thread through the dispatcher in a later frame (IsInitialized is false
// until then); every call is recorded in the AnalyticsJournal under "facebook", an app
// event's value to sum beside its parameters as "value_to_sum" (null when none).
#include <optional>
#include <string>

#include "engine/Json.h"

namespace Facebook::Unity {

class FB {
 public:
  static bool IsInitialized();
  static void Init();
  static void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const kiln::Json& parameters);
};

}  // namespace Facebook::Unity
