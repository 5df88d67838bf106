#pragma once
// The label binding views put next to a rich-text label: texts come from the
// localization singleton's controller.
#include "engine/Object.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizedScrivel.h"

namespace Extensions::Localization {

class LocalizedComponent : public LocalizedScrivel {
 protected:
  ILocalizationController* GetController() override;
  bool ControllerAlive() const override { return localization_.Get() != nullptr; }

 private:
  kiln::Ref<Localization> localization_;
};

}  // namespace Extensions::Localization
