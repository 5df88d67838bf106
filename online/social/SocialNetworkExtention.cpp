/*
 * Maps each social platform to its fixed short code.
 */
#include "online/social/SocialNetworkExtention.h"

#include <stdexcept>

namespace Corvane::Modules::Social {

std::string SocialNetworkExtention::StringValue(SocialPlatform platform) {
  switch (platform) {
    case SocialPlatform::Facebook: return "fb";
    case SocialPlatform::Vk: return "vk";
    case SocialPlatform::GooglePlay: return "gp";
  }
  // Reached only by a value outside the enum, such as 3 cast to it, since every member returns
  // above.
  throw std::out_of_range("[SocialNetworkExtention] no code for social platform " +
                          std::to_string(static_cast<int>(platform)));
}

}  // namespace Corvane::Modules::Social
