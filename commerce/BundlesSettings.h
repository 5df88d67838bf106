#pragma once
// The shop's bundles: what each sells and for how much.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Store {

namespace Base = Corvane::Models::Data::Settings::Base;

class BundlesSettings : public Base::RemoteConfigSettings<BundlesSettings> {
 public:
  BundlesSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_bundle_settings", true, "Store"}) {}
};

KILN_FIELDS(BundlesSettings)

}  // namespace Corvane::Models::Data::Settings::Store
