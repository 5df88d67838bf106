#include "online/CloudSaveManager.h"

namespace Corvane::Modules::CloudSave {

void CloudSaveManager::SaveGameData() { ++saveRequests_; }

}  // namespace Corvane::Modules::CloudSave
