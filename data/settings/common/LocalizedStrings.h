#pragma once
// A text in one language, as settings carry it.
#include <string>

#include "engine/Json.h"

namespace Corvane::Models::Data::Settings::Common {

struct LocalizedStrings {
  // A language code such as "en".
  std::string Language;
  std::string Value;
};
KILN_FIELDS(LocalizedStrings, Language, Value)

}  // namespace Corvane::Models::Data::Settings::Common
