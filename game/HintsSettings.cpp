#include "game/HintsSettings.h"

#include "data/settings/RemoteConfigUtils.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"

namespace Corvane::Models::Data::Settings::GamePlay {

void HintsSettings::Update() {
  RemoteConfigSettings::Update();
  CheckConfig();
}

void HintsSettings::CheckConfig() {
  for (Corvane::Models::PlayerItem item : kHintTypes) {
    if (GetHintSettings(item)) continue;
    kiln::Log::Warning("[HintsSettings] the hint settings have no entry for " + kiln::EnumName(item) +
                       "; the layer that gave them is deleted");
    // Re-layering runs Update, and with it this check, on the layer below; it stops
    // when no layer is left to delete.
    Base::RemoteConfigUtils::DeleteConfigFile(*this, true);
    return;
  }
}

}  // namespace Corvane::Models::Data::Settings::GamePlay
