#pragma once
// Keeps the player's game state in step with its backup on the account server.
//
// Least form: the event the main menu follows. The backup and the synchronisation
// come with the account-server client, which raises GameStateUpdate after writing a
// newer game state from the server into the local one.
#include "engine/Event.h"
#include "engine/Log.h"
#include "foundation/KilnSingleton.h"

namespace Corvane::Modules::Online {

class GameStateDataSynchronizer : public Corvane::Utils::Singletons::KilnSingleton<GameStateDataSynchronizer> {
 public:
  kiln::Event<> GameStateUpdate;

  // Marks the backup as due; least form: counted (DirtyCount) and logged until the
  // synchronisation arrives.
  void SetDirty() {
    ++dirtyCount_;
    kiln::Log::Info("[GameStateDataSynchronizer] SetDirty");
  }
  int DirtyCount() const { return dirtyCount_; }

 private:
  int dirtyCount_ = 0;
};

}  // namespace Corvane::Modules::Online
