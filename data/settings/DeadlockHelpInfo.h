#pragma once
// The deadlock help's thresholds and the hints it may offer, by how many words are
// left unguessed.
#include <map>
#include <string>
#include <vector>

#include "engine/Json.h"
#include "data/PlayerItem.h"

namespace Corvane::Models::Data::Settings {

struct DeadlockHelpHintRestrictionInfo {
  // A PlayerItem member name.
  std::string Hint;
  int UnguessedWords = 0;

  // Hint parsed like HintInfo::PlayItem; None when it names no member.
  Corvane::Models::PlayerItem HintType() const {
    return kiln::EnumParseMember<Corvane::Models::PlayerItem>(Hint).value_or(Corvane::Models::PlayerItem::None);
  }
};
KILN_FIELDS(DeadlockHelpHintRestrictionInfo, Hint, UnguessedWords)

struct DeadlockHelpInfo {
  int TimeToHelpSec = 0;
  int MistakesToHelp = 0;
  std::vector<DeadlockHelpHintRestrictionInfo> HintsRestrictions;

  // A new map on every call, built in list order: entries naming no item are left
  // out and a later entry for an item replaces an earlier one.
  std::map<Corvane::Models::PlayerItem, DeadlockHelpHintRestrictionInfo> GetHintsRestrictionsDictionary() const {
    std::map<Corvane::Models::PlayerItem, DeadlockHelpHintRestrictionInfo> map;
    for (const auto& restriction : HintsRestrictions) {
      const auto item = restriction.HintType();
      if (item != Corvane::Models::PlayerItem::None) map[item] = restriction;
    }
    return map;
  }
};
KILN_FIELDS(DeadlockHelpInfo, TimeToHelpSec, MistakesToHelp, HintsRestrictions)

}  // namespace Corvane::Models::Data::Settings
