#pragma once
// One reminder text of the local notifications, in several languages.
#include <string>
#include <vector>

#include "data/settings/common/LocalizedStrings.h"
#include "engine/Json.h"

namespace Corvane::Models::Data::Settings::Notifications {

struct NotificationMessage {
  // The language whose text stands in when the player's has none.
  static constexpr const char* kDefaultLocale = "en";

  // Part of the notification id, so it should stay below 1000 hours' reach of others.
  int Id = 0;
  std::vector<Common::LocalizedStrings> LocalizedText;

  // The first entry whose language code equals `locale` exactly (case included), or null.
  // Points into LocalizedText: valid while the message is unchanged.
  const Common::LocalizedStrings* FindLocalizedString(const std::string& locale) const;
  // The text for `locale`, else the kDefaultLocale text, else the empty text.
  std::string GetLocalizedText(const std::string& locale) const;
};
KILN_FIELDS(NotificationMessage, Id, LocalizedText)

}  // namespace Corvane::Models::Data::Settings::Notifications
