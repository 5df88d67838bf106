#pragma once
// Picks the text of the player's language from a list of texts.
#include <string>
#include <vector>

#include "data/settings/common/LocalizedStrings.h"

namespace Corvane::Models::Data::Settings::Common {

class LocalizedStringsExtensions {
 public:
  // The non-empty Value of the first entry in the current language; else the first
  // entry's Value; empty for an empty list.
  static std::string GetCurrentLanguageText(const std::vector<LocalizedStrings>& texts);
};

}  // namespace Corvane::Models::Data::Settings::Common
