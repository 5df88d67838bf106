#pragma once
// Per hint item: its price, initial count, unlock level and per-use cap; and the
// deadlock help's settings.
//
// After every refresh the list must hold an entry for each of the four hints: a
// layer that leaves one out (a downloaded file, else the remote value) is deleted and
// the layers applied again, so the values fall back to the layer below.
#include <array>
#include <vector>

#include "data/settings/BaseRemoteConfigSettings.h"
#include "data/settings/DeadlockHelpInfo.h"
#include "data/settings/HintInfo.h"

namespace Corvane::Models::Data::Settings::GamePlay {

namespace Base = Corvane::Models::Data::Settings::Base;

class HintsSettings : public Base::RemoteConfigSettings<HintsSettings> {
 public:
  HintsSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_hints_settings", false, "GamePlay"}) {}

  // The items that must have an entry, in this order.
  static constexpr std::array<Corvane::Models::PlayerItem, 4> kHintTypes{
      Corvane::Models::PlayerItem::Rocket, Corvane::Models::PlayerItem::Wand, Corvane::Models::PlayerItem::Lightning,
      Corvane::Models::PlayerItem::Firefly};

  std::vector<HintInfo> Hints;
  DeadlockHelpInfo DeadlockHelp;

  // The first entry, in list order, whose item is `item`; null when none. Points into
  // Hints: valid until the list changes.
  const HintInfo* GetHintSettings(Corvane::Models::PlayerItem item) const {
    for (const auto& hint : Hints)
      if (hint.PlayItem() == item) return &hint;
    return nullptr;
  }

  void Update() override;

 private:
  // Drops the top layer (re-layering) while some hint of kHintTypes has no entry.
  void CheckConfig();
};

KILN_FIELDS(HintsSettings, Hints, DeadlockHelp)

}  // namespace Corvane::Models::Data::Settings::GamePlay
