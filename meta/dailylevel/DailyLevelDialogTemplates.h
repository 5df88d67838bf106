#pragma once
// The layouts of the daily level's own dialogs: the introduction, the tutorial and
// the chest information. The chest opening uses the reward dialogs' layout.
#include "engine/Prefab.h"
#include "shell/dialogs/DialogType.h"

namespace Corvane::Modules::DailyLevel {

class DailyLevelDialogTemplates {
 public:
  // The builder of the type's template, or empty when the type is none of them.
  static kiln::Prefab::Builder BuilderOf(Corvane::Dialogs::DialogType type);
};

}  // namespace Corvane::Modules::DailyLevel
