#pragma once
// Common base of the pooled letters: wheel letters, board cells and the tiles of
// the current word. Each kind answers its own GameCharacter key.
#include "foundation/BasePoolItem.h"
#include "game/GameCharacter.h"

namespace Corvane::Screens::Game {

class GameCharacterPoolItem : public Corvane::Models::Pool::BasePoolItem {};

}  // namespace Corvane::Screens::Game
