#pragma once
// The remote-config values by key, as text, and the end-of-synchronisation event.
// Before the first activation every value is the scene default; afterwards it is the
// activated remote value. Keys outside the defaults read as empty text.
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Corvane::Modules::FirebaseServices {

class RemoteConfigManager : public kiln::Component {
 public:
  // Scene-assigned: every remote key the game reads, with its default value.
  std::map<std::string, std::string> _defaults;

  // The folder of downloaded config files: the data directory + "/Settings".
  static std::string SettingsDirectory();

  std::string GetValue(const std::string& key) const { return Get(key); }
  std::string Get(const std::string& key) const;
  bool HasInCache(const std::string& key) const;
  // Drops a key's activated value, so that it reads empty until the next synchronisation.
  void RemoveInCache(const std::string& key);
  bool IsSyncStarted() const { return _isSyncStarted; }

  // End of a synchronisation: false when it failed, true when it ended normally.
  kiln::Event<bool> OnSyncFinish;

 protected:
  std::map<std::string, std::string> _cached;
  bool _isSync = false;
  bool _isSyncStarted = false;
};

}  // namespace Corvane::Modules::FirebaseServices
