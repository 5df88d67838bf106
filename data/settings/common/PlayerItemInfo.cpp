/*
 * Turns the configured item name into its enum value by searching the engine's enum table from the
 * start on each call.
 */
#include "data/settings/common/PlayerItemInfo.h"

namespace Corvane::Models::Data::Settings::Common {

::Corvane::Models::PlayerItem PlayerItemInfo::PlayerItem() const {
  for (const auto& entry : kiln::EnumTable<::Corvane::Models::PlayerItem>())
    if (entry.name == Type) return static_cast<::Corvane::Models::PlayerItem>(entry.value);
  return ::Corvane::Models::PlayerItem::None;
}

}  // namespace Corvane::Models::Data::Settings::Common
