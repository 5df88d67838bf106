/*
 * Turns a prize's configured type and kind texts into enum values by looking them up in the enum's
 * name table, so a misspelt setting yields None instead of an error.
 */
#include "meta/roulette/ZavaruZuvudInfo.h"

namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud {

namespace {
// Only a member's exact name: numbers and other spellings are None.
template <kiln::NamedEnum E>
E ByName(const std::string& text, E fallback) {
  // The comparison is case-sensitive: "Coins" is found, "coins" is not.
  for (const kiln::EnumEntry& entry : kiln::EnumTable<E>())
    if (entry.name == text) return static_cast<E>(entry.value);
  return fallback;
}
}  // namespace

ZavaruZuvudType ZavaruZuvudInfo::BonusType() const { return ByName(Type, ZavaruZuvudType::None); }

DideraKindType ZavaruZuvudInfo::KindType() const { return ByName(Kind, DideraKindType::None); }

std::string ZavaruZuvudInfo::ToString() const { return "UltimateBoostBonusInfo " + Type + ": " + std::to_string(Amount); }

}  // namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud
