/*
 * Indexes the configured button elements by parsed type, redoing the map on each update once the
 * base class has refreshed.
 */
#include "commerce/ShopButtonSettings.h"

namespace Corvane::Models::Data::Settings::Store {

ButtonElementType ShopButtonElementInfo::ElementType() const {
  // Only member names count; a number or an unknown text is None.
  for (auto value : kiln::EnumValues<ButtonElementType>())
    if (kiln::EnumName(value) == Type) return value;
  return ButtonElementType::None;
}

void ShopButtonSettings::Update() {
  RemoteConfigSettings::Update();
  RebuildButtonElementsMap();
}

void ShopButtonSettings::RebuildButtonElementsMap() {
  ButtonElementsMap.clear();
  // Checked after the clear, so turning the button off also drops elements kept from an earlier
  // refresh.
  if (!Enabled) return;
  for (const auto& element : ButtonElements) {
    ButtonElementType type = element.ElementType();
    if (type != ButtonElementType::None) ButtonElementsMap.try_emplace(type, element);
  }
}

}  // namespace Corvane::Models::Data::Settings::Store
