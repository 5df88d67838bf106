#pragma once
// Mirrors the player's valuable state into the cloud save.
//
// Least form: SaveGameData only records the request. Until the saved-games provider
// exists (and Initialize signs in) a request schedules a write that is skipped, so
// nothing more happens here; the debounced write, the reads and the conflict rule
// come with the cloud save.
#include <cstddef>

#include "foundation/Singleton.h"

namespace Corvane::Modules::CloudSave {

class CloudSaveManager : public Corvane::Utils::Singletons::Singleton<CloudSaveManager> {
 public:
  // Asks for a cloud save of the current state.
  void SaveGameData();

  // Requests since the manager was created.
  size_t SaveRequestCount() const { return saveRequests_; }

 private:
  friend class Corvane::Utils::Singletons::Singleton<CloudSaveManager>;
  CloudSaveManager() = default;

  size_t saveRequests_ = 0;
};

}  // namespace Corvane::Modules::CloudSave
