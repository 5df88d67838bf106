#pragma once
// The quests event.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Events::Quests {

namespace Base = Corvane::Models::Data::Settings::Base;

class QuestGameEventSettings : public Base::RemoteConfigSettings<QuestGameEventSettings> {
 public:
  QuestGameEventSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_event_quests_settings", false, "GameEvents/Quests"}) {}

  // The quest feature lets the player play; or, with a quest still active, at least
  // the last activated one.
  bool Enabled = false;
  bool CanPlayLastActivatedQuest = false;
};

KILN_FIELDS(QuestGameEventSettings, Enabled, CanPlayLastActivatedQuest)

}  // namespace Corvane::Models::Data::Settings::Events::Quests
