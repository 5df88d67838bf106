#include "sdk/crashlytics/Crashlytics.h"

#include <atomic>

namespace Firebase::Crashlytics {
namespace {

// Read by crash handlers on any thread, hence atomic.
std::atomic<bool>& CollectionEnabled() {
  static std::atomic<bool> enabled{false};
  return enabled;
}

}  // namespace

bool Crashlytics::IsCrashlyticsCollectionEnabled() { return CollectionEnabled().load(); }

void Crashlytics::SetCrashlyticsCollectionEnabled(bool enabled) { CollectionEnabled().store(enabled); }

}  // namespace Firebase::Crashlytics
