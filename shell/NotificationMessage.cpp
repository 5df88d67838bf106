/*
 * Picks a reminder's text by searching the entries in order, first for the requested language and
 * then for the default one; an entry found with an empty text still counts, so no fallback follows
 * it.
 */
#include "shell/NotificationMessage.h"

namespace Corvane::Models::Data::Settings::Notifications {

const Common::LocalizedStrings* NotificationMessage::FindLocalizedString(const std::string& locale) const {
  for (const auto& entry : LocalizedText)
    if (entry.Language == locale) return &entry;
  return nullptr;
}

std::string NotificationMessage::GetLocalizedText(const std::string& locale) const {
  if (const auto* entry = FindLocalizedString(locale)) return entry->Value;
  if (const auto* entry = FindLocalizedString(kDefaultLocale)) return entry->Value;
  return {};
}

}  // namespace Corvane::Models::Data::Settings::Notifications
