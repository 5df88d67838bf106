#pragma once
// The chapters.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Chapters {

namespace Base = Corvane::Models::Data::Settings::Base;

class ChaptersSettings : public Base::RemoteConfigSettings<ChaptersSettings> {
 public:
  ChaptersSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_chapters_settings", false, ""}) {}

  // The index of the chapter that holds the level (a 0-based level id). Least form:
  // the chapter list comes with the chapters, so every level is in chapter 0 until then.
  int ChapterByLevel(int /*levelId*/) const { return 0; }
};

KILN_FIELDS(ChaptersSettings)

}  // namespace Corvane::Models::Data::Settings::Chapters
