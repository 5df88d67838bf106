#pragma once
// The short code of a social network, as account-server actions and the stored link
// flags carry it.
#include <string>

#include "online/social/SocialPlatform.h"

namespace Corvane::Modules::Social {

class SocialNetworkExtention {
 public:
  // "fb", "vk" or "gp"; any other value throws std::out_of_range.
  static std::string StringValue(SocialPlatform platform);
};

}  // namespace Corvane::Modules::Social
