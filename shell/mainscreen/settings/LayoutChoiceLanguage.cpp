/*
 * Sizes a list once from the localization controller's language list: four languages at the
 * default 90 give a height of 360.
 */
#include "shell/mainscreen/settings/LayoutChoiceLanguage.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/localization/Localization.h"

namespace Corvane::Views::MainScreen::Settings {

void LayoutChoiceLanguage::Start() {
  auto* localization = Extensions::Localization::Localization::Instance();
  auto* texts = localization ? localization->Controller() : nullptr;
  if (kiln::RectTransform* rect = kiln::GetRectTransform(GetGameObject()); rect && texts) {
    const auto count = static_cast<float>(texts->GetLanguagesList().size());
    rect->SetSizeDelta({rect->SizeDelta().x, heightOneElement * count});
  }
  // Reached also when nothing could be sized, so a missing rectangle or controller is not tried
  // again.
  kiln::Destroy(this);
}

}  // namespace Corvane::Views::MainScreen::Settings
