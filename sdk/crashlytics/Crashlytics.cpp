/*
 * Holds the crash reporter's settings in memory so they can be read back. The collection flag is
 * shared by the whole process, while custom keys and the user id belong to the current engine.
 */
#include "sdk/crashlytics/Crashlytics.h"

#include <atomic>
#include <map>
#include <memory>

#include "sdk/EngineBinding.h"

namespace Firebase::Crashlytics {
namespace {

// Read by crash handlers on any thread, hence atomic.
std::atomic<bool>& CollectionEnabled() {
  // Collection is off until it is switched on.
  static std::atomic<bool> enabled{false};
  return enabled;
}

}  // namespace

bool Crashlytics::IsCrashlyticsCollectionEnabled() { return CollectionEnabled().load(); }

void Crashlytics::SetCrashlyticsCollectionEnabled(bool enabled) { CollectionEnabled().store(enabled); }

namespace {
struct Keys {
  std::map<std::string, std::string> custom;
  std::string userId;
};
Keys& CurrentKeys() {
  auto& slot = LocalSdk::EngineBinding<Keys>::Current();
  if (!slot) slot = std::make_shared<Keys>();
  return *slot;
}
}  // namespace

void Crashlytics::SetCustomKey(const std::string& key, const std::string& value) { CurrentKeys().custom[key] = value; }
void Crashlytics::SetUserId(const std::string& id) { CurrentKeys().userId = id; }
std::string Crashlytics::CustomKey(const std::string& key) {
  // Uses find so that reading an unknown key does not add it; a missing key and one set to empty
  // text both read as empty.
  auto it = CurrentKeys().custom.find(key);
  return it == CurrentKeys().custom.end() ? std::string() : it->second;
}
std::string Crashlytics::UserId() { return CurrentKeys().userId; }

}  // namespace Firebase::Crashlytics
