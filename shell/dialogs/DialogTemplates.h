#pragma once
// The dialog templates: one prefab builder per opened DialogType, registered under
// "Dialogs/<member name>Dialog". The game scene hands All() to the DialogsManager it
// creates. Every template covers the screen with a canvas and a raycaster; the
// non-silent ones also with a full-screen graphic that stops touches to what lies
// behind them.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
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

  // Parts the features' own templates are built from.
  // The dialog's canvas and controller, a dimmed blocker and a cream panel of the
  // given size in the middle that grows in; answers the panel.
  static kiln::RectTransform* Panel(kiln::GameObject& root, DialogType type, kiln::Vector2 size);
  // A localized dark label across the panel between two heights (0 bottom, 1 top).
  static kiln::RichTextLabel* PanelText(kiln::RectTransform& panel, const std::string& name, const std::string& key,
                                        float bottom, float top, float fontSize);
  // An amber button with a localized label, centred at (x, y) of the panel (0..1).
  static kiln::Button* PanelButton(kiln::RectTransform& panel, const std::string& name, const std::string& key,
                                   kiln::Vector2 at, kiln::Vector2 size);
};

}  // namespace Corvane::Dialogs
