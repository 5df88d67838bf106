/*
 * Fetches stored text so that an absent key can be told from an empty one, and words the shared
 * error for damaged values.
 */
#include "foundation/PrefsText.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace Corvane::Utils {

std::optional<std::string> PrefsText::Stored(const std::string& key) {
  // HasKey is asked first because GetString with a default of "" would answer the same for a
  // missing key and an empty text.
  if (!kiln::PlayerPrefs::HasKey(key)) return std::nullopt;
  return kiln::PlayerPrefs::GetString(key, "");
}

void PrefsText::ReportDamaged(std::string_view owner, const std::string& key, std::string_view expected) {
  std::string message = "[";
  message.append(owner).append("] The value of key \"").append(key).append("\" is not a valid ");
  message.append(expected).append("; the default is used");
  kiln::Log::Error(message);
}

}  // namespace Corvane::Utils
