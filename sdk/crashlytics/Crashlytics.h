#pragma once
// The crash-report service as the game calls it: a switch for collecting reports.
//
// Least form: nothing is collected or sent; the switch is kept in memory for the
// run, so the game's start-up and tests can see that collection was turned on.
namespace Firebase::Crashlytics {

class Crashlytics {
 public:
  static bool IsCrashlyticsCollectionEnabled();
  static void SetCrashlyticsCollectionEnabled(bool enabled);
};

}  // namespace Firebase::Crashlytics
