#pragma once
// Per hint item: its price, initial count, unlock level and per-use cap.
// Members arrive with the features that read them.
#include <vector>

#include "data/settings/BaseRemoteConfigSettings.h"
#include "data/settings/HintInfo.h"

namespace Corvane::Models::Data::Settings::GamePlay {

namespace Base = Corvane::Models::Data::Settings::Base;

class HintsSettings : public Base::RemoteConfigSettings<HintsSettings> {
 public:
  HintsSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_hints_settings", false, "GamePlay"}) {}

  std::vector<HintInfo> Hints;

  // The first entry, in list order, whose item is `item`; null when none. Points into
  // Hints: valid until the list changes.
  const HintInfo* GetHintSettings(Corvane::Models::PlayerItem item) const {
    for (const auto& hint : Hints)
      if (hint.PlayItem() == item) return &hint;
    return nullptr;
  }
};

KILN_FIELDS(HintsSettings, Hints)

}  // namespace Corvane::Models::Data::Settings::GamePlay
