#pragma once
// Mirrors the player's valuable state into the cloud save.
//
// Least form: SaveGameData only records the request. Until the saved-games provider
// exists (and Initialize signs in) a request schedules a write that is skipped, so
// nothing more happens here; the debounced write, the reads and the conflict rule
// come with the cloud save.
#include <cstddef>

#include "engine/Event.h"
#include "foundation/Singleton.h"

namespace Corvane::Modules::CloudSave {

class CloudSaveManager : public Corvane::Utils::Singletons::Singleton<CloudSaveManager> {
 public:
  // Asks for a cloud save of the current state.
  void SaveGameData();
  // Readies the saved-games provider and signs in when cloud sync is on. Least form:
  // no provider exists yet, so it only logs. It also runs when the manager is
  // made; later calls do nothing.
  void Initialize() override;
  // Reads the cloud save and resolves it against local progress. Least form: logs
  // and counts the request.
  void ReadGameData();
  size_t ReadRequestCount() const { return readRequests_; }
  // Raised after a cloud save has been applied to the local progress (least form:
  // never, as nothing is read yet).
  kiln::Event<> OnCloudSaveApply;

  // Requests since the manager was created.
  size_t SaveRequestCount() const { return saveRequests_; }

 private:
  friend class Corvane::Utils::Singletons::Singleton<CloudSaveManager>;
  CloudSaveManager() = default;

  size_t saveRequests_ = 0;
  size_t readRequests_ = 0;
  bool initialized_ = false;
};

}  // namespace Corvane::Modules::CloudSave
