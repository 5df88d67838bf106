#pragma once
// The social networks the game can link an account to.
#include "engine/EnumNames.h"

namespace Corvane::Modules::Social {

KILN_ENUM(SocialPlatform, int, Facebook = 0, Vk = 1, GooglePlay = 2)

}  // namespace Corvane::Modules::Social
