/*
 * Fetches the controller from the Localization singleton and remembers that singleton, so
 * ControllerAlive can later tell whether it still exists.
 */
#include "foundation/localization/LocalizedComponent.h"

namespace Extensions::Localization {

ILocalizationController* LocalizedComponent::GetController() {
  Localization* localization = Localization::Instance();
  localization_ = localization;
  return localization ? localization->Controller() : nullptr;
}

}  // namespace Extensions::Localization
