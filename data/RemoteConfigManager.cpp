#include "data/RemoteConfigManager.h"

#include "engine/Application.h"

namespace Corvane::Modules::FirebaseServices {

std::string RemoteConfigManager::SettingsDirectory() { return kiln::Application::PersistentDataPath() + "/Settings"; }

std::string RemoteConfigManager::Get(const std::string& key) const {
  const auto& source = _isSync ? _cached : _defaults;
  auto it = source.find(key);
  return it == source.end() ? std::string() : it->second;
}

bool RemoteConfigManager::HasInCache(const std::string& key) const { return _cached.count(key) > 0; }

void RemoteConfigManager::RemoveInCache(const std::string& key) { _cached.erase(key); }

}  // namespace Corvane::Modules::FirebaseServices
