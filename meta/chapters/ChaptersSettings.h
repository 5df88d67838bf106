#pragma once
// The chapters.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Chapters {

namespace Base = Corvane::Models::Data::Settings::Base;

class ChaptersSettings : public Base::RemoteConfigSettings<ChaptersSettings> {
 public:
  ChaptersSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_chapters_settings", false, ""}) {}
};

KILN_FIELDS(ChaptersSettings)

}  // namespace Corvane::Models::Data::Settings::Chapters
