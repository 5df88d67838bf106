#include "shell/ui/additionalviewelements/abstracts/AdditionalViewElementBase.h"

namespace Corvane::Views::UI::AdditionalViewElements::Abstracts {

void AdditionalViewElementBase::Initialize(std::function<void()> elementsUpdateAction) {
  _tryEnableElementFromOutside = std::move(elementsUpdateAction);
  InternalInitialize();
}

void AdditionalViewElementBase::Enabled(bool value) {
  _enabled = value;
  if (value)
    Enable();
  else
    Disable();
}

void AdditionalViewElementBase::UpdateEnabledStateFromOutside() {
  if (_tryEnableElementFromOutside) _tryEnableElementFromOutside();
}

}  // namespace Corvane::Views::UI::AdditionalViewElements::Abstracts
