#pragma once
// Per hint item: price, initial count, unlock level and per-use cap.
//
// Least form: the list and its lookup, as a plain settings object of the registry;
// the remote key "rl_hints_settings", the configuration check and the deadlock-help
// settings come with the settings registry and the hints.
#include <vector>

#include "data/settings/BaseSettings.h"
#include "data/settings/HintInfo.h"

namespace Corvane::Models::Data::Settings {

class HintsSettings : public Base::BaseSettings {
 public:
  std::vector<HintInfo> Hints;

  // The first entry, in list order, whose PlayItem is the item; null when none.
  // Points into Hints: valid until the list changes.
  const HintInfo* GetHintSettings(Corvane::Models::PlayerItem item) const {
    for (const auto& hint : Hints)
      if (hint.PlayItem() == item) return &hint;
    return nullptr;
  }
};

}  // namespace Corvane::Models::Data::Settings
