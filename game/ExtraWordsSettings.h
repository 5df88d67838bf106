#pragma once
// The extra-words payout.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::GamePlay {

namespace Base = Corvane::Models::Data::Settings::Base;

class ExtraWordsSettings : public Base::RemoteConfigSettings<ExtraWordsSettings> {
 public:
  ExtraWordsSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_extra_words_settings", false, "GamePlay"}) {}
};

KILN_FIELDS(ExtraWordsSettings)

}  // namespace Corvane::Models::Data::Settings::GamePlay
