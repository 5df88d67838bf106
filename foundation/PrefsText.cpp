#include "foundation/PrefsText.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace Corvane::Utils {

std::optional<std::string> PrefsText::Stored(const std::string& key) {
  if (!kiln::PlayerPrefs::HasKey(key)) return std::nullopt;
  return kiln::PlayerPrefs::GetString(key, "");
}

void PrefsText::ReportDamaged(std::string_view owner, const std::string& key, std::string_view expected) {
  kiln::Log::Error("[" + std::string(owner) + "] The value of key \"" + key + "\" is not a valid " +
                   std::string(expected) + "; the default is used");
}

}  // namespace Corvane::Utils
