#pragma once
// What a spin of the character-bonus roulette grants, and how the prize table ranks a
// prize (rich prizes grow likelier after cheap ones). Member names are configured.
#include "engine/EnumNames.h"

namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud {

KILN_ENUM(ZavaruZuvudType, int, Coins = 0, LightningHint = 1, RocketHint = 2, None = 3)
KILN_ENUM(DideraKindType, int, None = 0, Cheap = 1, Rich = 2)

}  // namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud
