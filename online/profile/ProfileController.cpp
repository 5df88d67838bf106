/*
 * Keeps each statistic as an integer preference whose key is built from the enum member's name.
 */
#include "online/profile/ProfileController.h"

#include "engine/PlayerPrefs.h"

namespace Corvane::Modules::Profile {

std::string ProfileController::ProfilePropertyKey(ProfileData key) {
  // WordsCount gives "profile_property_WordsCount"; renaming a member would leave its stored count
  // behind and start again from 0.
  return "profile_property_" + kiln::EnumName(key);
}

int ProfileController::GetProfileValue(ProfileData key) { return kiln::PlayerPrefs::GetInt(ProfilePropertyKey(key), 0); }

void ProfileController::SetProfileValue(ProfileData key, int value) {
  kiln::PlayerPrefs::SetInt(ProfilePropertyKey(key), value);
}

void ProfileController::IncrementProfileValue(ProfileData key) { SetProfileValue(key, GetProfileValue(key) + 1); }

}  // namespace Corvane::Modules::Profile
