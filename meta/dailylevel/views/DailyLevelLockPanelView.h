#pragma once
// Shown instead of the daily-level panel's views while the mode is locked: it names
// the level from which daily levels open.
#include "engine/Component.h"
#include "engine/Object.h"
#include "foundation/localization/LocalizedComponent.h"

namespace Corvane::Modules::DailyLevel::Views {

class DailyLevelLockPanelView : public kiln::Component {
 public:
  static constexpr const char* kMessageKey = "DailyLevel.Lock.Message";

  // Scene field: a label with one format parameter, the 1-based unlock level.
  kiln::Ref<Extensions::Localization::LocalizedComponent> labelMessage;

 protected:
  void OnEnable() override;
};

}  // namespace Corvane::Modules::DailyLevel::Views
