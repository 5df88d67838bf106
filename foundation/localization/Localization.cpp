/*
 * Holds the settings and the language provider and builds the controller from them when the
 * component awakes, so both must be set before then.
 */
#include "foundation/localization/Localization.h"

#include "foundation/localization/LocalizationController.h"
#include "foundation/localization/LocalizationProvider.h"

namespace Extensions::Localization {

// Stores its arguments and no more; the base's Awake calls OnAwake for the surviving instance,
// which does the building.
Localization::Localization(std::shared_ptr<const LanguageSettings> settings,
                           std::shared_ptr<Interfaces::IActualLanguageProvider> actualLanguageProvider)
    : settings(std::move(settings)), actualLanguageProvider(std::move(actualLanguageProvider)) {}

void Localization::OnAwake() {
  if (!settings || !actualLanguageProvider) return;
  // A default language without a table throws here and stops the start-up.
  controller_ = std::make_unique<LocalizationController>(std::make_shared<LocalizationProvider>(settings),
                                                         *actualLanguageProvider);
}

}  // namespace Extensions::Localization
