#pragma once
// A configured item and amount.
#include <string>

#include "engine/Json.h"
#include "data/PlayerItem.h"

namespace Corvane::Models::Data::Settings::Common {

struct PlayerItemInfo {
  // A PlayerItem member name, exact letter case.
  std::string Type;
  int Amount = 0;

  // Type as a PlayerItem member name; None when it names no member (numbers and
  // other letter cases included).
  ::Corvane::Models::PlayerItem PlayerItem() const;
};
KILN_FIELDS(PlayerItemInfo, Type, Amount)

}  // namespace Corvane::Models::Data::Settings::Common
