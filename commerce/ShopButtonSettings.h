#pragma once
// The shop button: which additional elements the coin counter may show beside it,
// with their priority and look.
#include <map>
#include <string>
#include <vector>

#include "data/settings/BaseRemoteConfigSettings.h"
#include "data/settings/common/LocalizedStrings.h"
#include "engine/EnumNames.h"
#include "engine/Json.h"

namespace Corvane::Models::Data::Settings::Store {

namespace Base = Corvane::Models::Data::Settings::Base;

// The member names are the element names reported to analytics.
KILN_ENUM(ButtonElementType, int, None = 0, CoinShine = 1, ShopSale = 2, Prediction = 3)

struct ShopButtonElementInfo {
  // A ButtonElementType member name; empty or unknown counts as None.
  std::string Type;
  // Smaller is more important; kAlwaysActiveElementPriority shows whenever the element's own rule holds.
  int Priority = 0;
  double AnimationDelayInSeconds = 0;
  double AnimationDurationInSeconds = 0;
  double Brightness = 0;
  double Width = 0;
  std::vector<Common::LocalizedStrings> Text;

  ButtonElementType ElementType() const;
};
KILN_FIELDS(ShopButtonElementInfo, Type, Priority, AnimationDelayInSeconds, AnimationDurationInSeconds, Brightness,
            Width, Text)

class ShopButtonSettings : public Base::RemoteConfigSettings<ShopButtonSettings> {
 public:
  static constexpr int kAlwaysActiveElementPriority = -1;

  ShopButtonSettings() : RemoteConfigSettings(Base::RemoteConfigSetting{"rl_shop_button_settings", false, "Store"}) {}

  bool Enabled = false;
  std::vector<ShopButtonElementInfo> ButtonElements;
  // Built from ButtonElements after each refresh: empty while not Enabled, else the
  // first element of each type other than None.
  std::map<ButtonElementType, ShopButtonElementInfo> ButtonElementsMap;

  void Update() override;
  void RebuildButtonElementsMap();
};

KILN_FIELDS(ShopButtonSettings, Enabled, ButtonElements)

}  // namespace Corvane::Models::Data::Settings::Store
