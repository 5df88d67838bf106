#pragma once
// One hint item's tunables.
#include <string>

#include "engine/Json.h"
#include "data/PlayerItem.h"

namespace Corvane::Models::Data::Settings {

struct HintInfo {
  // A PlayerItem member name, such as "Firefly".
  std::string PlayerItemType;
  // The count owned while the player's count of the item was never stored.
  int InitHintCount = 0;
  // The unlocked level from which the hint is available; negative: no level unlocks it.
  int HintUnlockLevel = 0;
  // Coins paid for one use when none of the item is owned.
  int HintPrice = 0;
  // The most items one use may spend.
  int HintsCountUsedAtTime = 0;

  // PlayerItemType parsed case-sensitively as a member name, or a decimal number that
  // is the value of a member;
  // None when it does not parse.
  Corvane::Models::PlayerItem PlayItem() const {
    return kiln::EnumParseMember<Corvane::Models::PlayerItem>(PlayerItemType).value_or(Corvane::Models::PlayerItem::None);
  }
};
KILN_FIELDS(HintInfo, PlayerItemType, InitHintCount, HintUnlockLevel, HintPrice, HintsCountUsedAtTime)

}  // namespace Corvane::Models::Data::Settings
