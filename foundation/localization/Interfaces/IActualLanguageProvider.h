#pragma once
// Keeps the player's chosen language between runs.
#include "foundation/localization/SystemLanguage.h"

namespace Extensions::Localization::Interfaces {

class IActualLanguageProvider {
 public:
  virtual ~IActualLanguageProvider() = default;
  virtual SystemLanguage GetActualLanguage() = 0;
  // Stores the language; does not switch the controller.
  virtual void SetActualLanguage(SystemLanguage language) = 0;
};

}  // namespace Extensions::Localization::Interfaces
