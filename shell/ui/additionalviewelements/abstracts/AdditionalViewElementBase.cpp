/*
 * Holds an element's on/off state and the owner's callback, and forwards changes to the subclass
 * hooks.
 */
#include "shell/ui/additionalviewelements/abstracts/AdditionalViewElementBase.h"

namespace Corvane::Views::UI::AdditionalViewElements::Abstracts {

void AdditionalViewElementBase::Initialize(std::function<void()> elementsUpdateAction) {
  // Stored before InternalInitialize, so a subclass can already ask for a refresh from there.
  tryEnableElementFromOutside_ = std::move(elementsUpdateAction);
  InternalInitialize();
}

void AdditionalViewElementBase::Enabled(bool value) {
  enabled_ = value;
  if (value)
    Enable();
  else
    Disable();
}

void AdditionalViewElementBase::UpdateEnabledStateFromOutside() {
  if (tryEnableElementFromOutside_) tryEnableElementFromOutside_();
}

}  // namespace Corvane::Views::UI::AdditionalViewElements::Abstracts
