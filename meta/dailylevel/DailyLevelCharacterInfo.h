#pragma once
// A character that may present potions once the player's unlocked level is in its
// chapter or a later one.
#include <string>

#include "engine/Json.h"
#include "meta/dailylevel/DailyLevelCharacter.h"

namespace Corvane::Modules::DailyLevel {

struct DailyLevelCharacterInfo {
  // A DailyLevelCharacter member name.
  std::string CharacterName;
  int UnlockChapterId = 0;

  // None when CharacterName names no member.
  DailyLevelCharacter Character() const {
    return kiln::EnumParseMember<DailyLevelCharacter>(CharacterName).value_or(DailyLevelCharacter::None);
  }
};
KILN_FIELDS(DailyLevelCharacterInfo, CharacterName, UnlockChapterId)

}  // namespace Corvane::Modules::DailyLevel
