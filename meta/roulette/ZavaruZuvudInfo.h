#pragma once
// One roulette prize, one wheel sector: its type and kind as configured texts, how
// much of it (coins, or the number of hints) and its sector's base weight.
#include <string>

#include "engine/Json.h"
#include "meta/roulette/ZavaruZuvudType.h"

namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud {

struct ZavaruZuvudInfo {
  std::string Type;
  std::string Kind;
  int Amount = 0;
  int Probability = 0;

  // The texts by exact member name; anything else is None.
  ZavaruZuvudType BonusType() const;
  DideraKindType KindType() const;
  // "UltimateBoostBonusInfo {type}: {amount}", for logs.
  std::string ToString() const;
};
KILN_FIELDS(ZavaruZuvudInfo, Type, Kind, Amount, Probability)

}  // namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud
