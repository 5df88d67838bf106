#pragma once
// The crash-report service as the game calls it: a switch for collecting reports.
//
// Run locally nothing is collected or sent; the switch, the custom keys and the user
// id are kept in memory for the run, so start-up and tests can read them back.
#include <string>
namespace Firebase::Crashlytics {

class Crashlytics {
 public:
  static bool IsCrashlyticsCollectionEnabled();
  static void SetCrashlyticsCollectionEnabled(bool enabled);
  static void SetCustomKey(const std::string& key, const std::string& value);
  static void SetUserId(const std::string& id);
  // Empty when never set.
  static std::string CustomKey(const std::string& key);
  static std::string UserId();
};

}  // namespace Firebase::Crashlytics
