#pragma once
// Non-consumable products.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Store {

namespace Base = Corvane::Models::Data::Settings::Base;

class NonConsumableSettings : public Base::RemoteConfigSettings<NonConsumableSettings> {
 public:
  NonConsumableSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_non_consumable_settings", false, "Store"}) {}
};

KILN_FIELDS(NonConsumableSettings)

}  // namespace Corvane::Models::Data::Settings::Store
