/*
 * Supplies the builders for three information dialogs that share one layout and differ only in
 * dialog type and text keys. BuilderOf picks a builder by type, and the builder calls BuildInfo on
 * the root object it is given. Nothing is created until the builder runs.
 */
#include "meta/dailylevel/DailyLevelDialogTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "meta/dailylevel/DailyLevelChestInfoDialogController.h"
#include "meta/dailylevel/DailyLevelIntroDialogController.h"
#include "meta/dailylevel/DailyLevelTutorialDialogController.h"
#include "shell/dialogs/DialogTemplates.h"
#include "shell/ui/ButtonAction.h"

namespace Corvane::Modules::DailyLevel {

namespace {

using Corvane::Dialogs::BaseDialogController;
using Corvane::Dialogs::DialogType;
using T = Corvane::Dialogs::DialogTemplates;

// Shared by all three dialogs, so a change here resizes each of them.
constexpr kiln::Vector2 kSize{860, 900};
constexpr kiln::Vector2 kButton{560, 130};
constexpr float kTitleSize = 60;
constexpr float kTextSize = 40;

// A title, a text and one button that closes the dialog; the keys share the prefix.
void BuildInfo(kiln::GameObject& root, DialogType type, const std::string& prefix) {
  kiln::RectTransform* panel = T::Panel(root, type, kSize);
  auto* dialog = root.GetComponent<BaseDialogController>();
  // The prefix "Dialog.DailyLevelIntro" gives the keys "Dialog.DailyLevelIntro.Title", ".Text" and
  // ".Button"; a new dialog needs all three.
  T::PanelText(*panel, "Title", prefix + ".Title", 0.8f, 0.92f, kTitleSize)->SetFontStyle(kiln::FontStyles::Bold);
  T::PanelText(*panel, "Text", prefix + ".Text", 0.3f, 0.76f, kTextSize);
  kiln::Button* button = T::PanelButton(*panel, "OkButton", prefix + ".Button", {0.5f, 0.14f}, kButton);
  // The button holds a Ref and not the raw pointer, so a tap after the dialog is gone does
  // nothing.
  kiln::Ref<BaseDialogController> self = dialog;
  button->GetGameObject().AddComponent<Corvane::Views::UI::ButtonAction>()->onClick = [self] {
    if (auto* d = self.Get()) d->CloseDialog();
  };
}

}  // namespace

kiln::Prefab::Builder DailyLevelDialogTemplates::BuilderOf(DialogType type) {
  switch (type) {
    case DialogType::DailyLevelIntro:
      return [](kiln::GameObject& root) { BuildInfo(root, DialogType::DailyLevelIntro, "Dialog.DailyLevelIntro"); };
    case DialogType::DailyLevelTutorial:
      return [](kiln::GameObject& root) {
        BuildInfo(root, DialogType::DailyLevelTutorial, "Dialog.DailyLevelTutorial");
      };
    case DialogType::DailyLevelChestInfo:
      return [](kiln::GameObject& root) {
        BuildInfo(root, DialogType::DailyLevelChestInfo, "Dialog.DailyLevelChestInfo");
      };
    // Any other type gets an empty builder, which the caller has to test for before running it.
    default: return {};
  }
}

}  // namespace Corvane::Modules::DailyLevel
