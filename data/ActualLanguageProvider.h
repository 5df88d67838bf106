#pragma once
// Keeps the chosen language in the player's system settings, so the game starts in
// the language the player picked (or, the first time, the device's language).
#include "foundation/localization/Interfaces/IActualLanguageProvider.h"

namespace Corvane::Models::Data {

class ActualLanguageProvider : public Extensions::Localization::Interfaces::IActualLanguageProvider {
 public:
  Extensions::Localization::SystemLanguage GetActualLanguage() override;
  // Stores the code and flushes; the controller is not switched.
  void SetActualLanguage(Extensions::Localization::SystemLanguage language) override;
};

}  // namespace Corvane::Models::Data
