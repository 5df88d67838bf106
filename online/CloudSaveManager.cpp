#include "online/CloudSaveManager.h"

#include "engine/Log.h"

namespace Corvane::Modules::CloudSave {

void CloudSaveManager::SaveGameData() { ++saveRequests_; }

void CloudSaveManager::Initialize() {
  // Runs when the manager is made and again when the splash has gone: once is enough.
  if (initialized_) return;
  initialized_ = true;
  kiln::Log::Info("[CloudSaveManager] Initialize: no saved-games provider yet");
}

void CloudSaveManager::ReadGameData() {
  ++readRequests_;
  kiln::Log::Info("[CloudSaveManager] ReadGameData: no saved-games provider yet");
}

}  // namespace Corvane::Modules::CloudSave
