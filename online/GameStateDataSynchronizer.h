#pragma once
// Keeps the player's game state in step with its backup on the account server.
//
// Least form: the event the main menu follows. The backup and the synchronisation
// come with the account-server client, which raises GameStateUpdate after writing a
// newer game state from the server into the local one.
#include "engine/Event.h"
#include "foundation/KilnSingleton.h"

namespace Corvane::Modules::Online {

class GameStateDataSynchronizer : public Corvane::Utils::Singletons::KilnSingleton<GameStateDataSynchronizer> {
 public:
  kiln::Event<> GameStateUpdate;
};

}  // namespace Corvane::Modules::Online
