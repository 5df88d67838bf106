#pragma once
// The kinds of extra-coins offer a stuck player may pick; sent in snake case.
#include "engine/EnumNames.h"

namespace Corvane::Modules::Offers {

KILN_ENUM(ExtraCoinsOfferType, int, Nothing = 0, RewardedVideo = 1, ZavaruZuvud = 2, Audio = 3, Survey = 4,
          OfferWall = 5)

}  // namespace Corvane::Modules::Offers
