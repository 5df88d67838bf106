#pragma once
// The offers whose rejection asks the player to confirm. The member name is part of
// the confirmation's cooldown key and of its text keys.
#include "engine/EnumNames.h"

namespace Corvane::Modules::Offers {

KILN_ENUM(RejectionDialogType, int, None = 0, StarBox = 1, ExtraWords = 2, InstantSale = 3)

}  // namespace Corvane::Modules::Offers
