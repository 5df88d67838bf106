#pragma once
// One language of the settings: whether it is offered, which language, its table.
#include <memory>

#include "foundation/localization/LanguageData.h"
#include "foundation/localization/SystemLanguage.h"

namespace Extensions::Localization {

struct LanguageSource {
  bool use = false;
  SystemLanguage lang = SystemLanguage::Unknown;
  std::shared_ptr<const LanguageData> language;
};

}  // namespace Extensions::Localization
