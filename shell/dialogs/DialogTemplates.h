#pragma once
// The dialog templates: one prefab builder per opened DialogType, registered under
// "Dialogs/<member name>Dialog". The game scene hands All() to the DialogsManager it
// creates. Every template covers the screen with a canvas and a raycaster; the
// non-silent ones also with a full-screen graphic that stops touches to what lies
// behind them.
#include <string>
#include <vector>

#include "engine/Prefab.h"
#include "shell/dialogs/DialogType.h"

namespace Corvane::Dialogs {

class DialogTemplates {
 public:
  // The types that have a template: every member but None and GameBoostInfo.
  static std::vector<DialogType> OpenedTypes();
  static std::string PathOf(DialogType type);
  // Registers every template in the registry (once per engine; again replaces).
  static void Register(kiln::PrefabRegistry& registry);
  // The templates of the current engine, registering them first when missing.
  static std::vector<kiln::Prefab*> All();
};

}  // namespace Corvane::Dialogs
