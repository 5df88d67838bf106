#pragma once
// The extra-words payout.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::GamePlay {

namespace Base = Corvane::Models::Data::Settings::Base;

class ExtraWordsSettings : public Base::RemoteConfigSettings<ExtraWordsSettings> {
 public:
  ExtraWordsSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_extra_words_settings", false, "GamePlay"}) {}

  // The fewest extra words whose coins a rewarded video may double.
  int MinimumAmountWordsToDouble = 0;
};

KILN_FIELDS(ExtraWordsSettings, MinimumAmountWordsToDouble)

}  // namespace Corvane::Models::Data::Settings::GamePlay
