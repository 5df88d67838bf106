#pragma once
// What a spin of the character-bonus roulette grants.
#include "engine/EnumNames.h"

namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud {

KILN_ENUM(ZavaruZuvudType, int, None = 0, LightningHint = 1, RocketHint = 2, Coins = 3)

}  // namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud
