#pragma once
// Which configured crossword mechanics run on which levels, and their coin values.
#include <vector>

#include "data/settings/BaseRemoteConfigSettings.h"
#include "game/MechanicsInfo.h"

namespace Corvane::Models::Data::Settings::GamePlay {

namespace Base = Corvane::Models::Data::Settings::Base;

class MechanicsSettings : public Base::RemoteConfigSettings<MechanicsSettings> {
 public:
  MechanicsSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_event_mechanics_settings", false, "GamePlay"}) {}

  std::vector<Mechanics::MechanicsInfo> Mechanics;

  // The first entry whose parsed type is `mechanics`; null when none (None never
  // matches). Points into Mechanics: valid until the list changes.
  const Mechanics::MechanicsInfo* GetMechanicsSettings(Mechanics::MechanicsInfo::CrosswordMechanicsType mechanics) const {
    if (mechanics == Mechanics::MechanicsInfo::CrosswordMechanicsType::None) return nullptr;
    for (const auto& info : Mechanics)
      if (info.CrosswordMechanics() == mechanics) return &info;
    return nullptr;
  }
};

KILN_FIELDS(MechanicsSettings, Mechanics)

}  // namespace Corvane::Models::Data::Settings::GamePlay
