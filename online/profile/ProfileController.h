#pragma once
// The profile statistics: one integer counter per ProfileData member under
// "profile_property_{0}" with the member's name, 0 when absent. Counters are written
// without flushing the preferences store; they reach storage with the next flush.
#include <string>

#include "engine/Component.h"
#include "online/profile/ProfileData.h"

namespace Corvane::Modules::Profile {

class ProfileController : public kiln::Component {
 public:
  static constexpr const char* kProfilePropertyFormat = "profile_property_{0}";

  static std::string ProfilePropertyKey(ProfileData key);
  static int GetProfileValue(ProfileData key);
  static void SetProfileValue(ProfileData key, int value);
  static void IncrementProfileValue(ProfileData key);
};

}  // namespace Corvane::Modules::Profile
