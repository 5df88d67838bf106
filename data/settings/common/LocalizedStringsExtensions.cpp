#include "data/settings/common/LocalizedStringsExtensions.h"

#include "data/settings/PlayerSystemSettings.h"

namespace Corvane::Models::Data::Settings::Common {

std::string LocalizedStringsExtensions::GetCurrentLanguageText(const std::vector<LocalizedStrings>& texts) {
  if (texts.empty()) return {};
  const std::string code = PlayerSystemSettings::LocaleName();
  for (const auto& text : texts) {
    if (text.Language != code) continue;
    if (!text.Value.empty()) return text.Value;
    break;  // the first entry of the language has no text: fall back like a missing one
  }
  return texts.front().Value;
}

}  // namespace Corvane::Models::Data::Settings::Common
