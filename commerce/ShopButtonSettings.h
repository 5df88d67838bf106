#pragma once
// The shop button.
// Its members come with the feature that reads them; the registry already layers it.
#include "data/settings/BaseRemoteConfigSettings.h"

namespace Corvane::Models::Data::Settings::Store {

namespace Base = Corvane::Models::Data::Settings::Base;

class ShopButtonSettings : public Base::RemoteConfigSettings<ShopButtonSettings> {
 public:
  ShopButtonSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_shop_button_settings", false, "Store"}) {}
};

KILN_FIELDS(ShopButtonSettings)

}  // namespace Corvane::Models::Data::Settings::Store
