/*
 * Ties a dropdown to the game's locales by position: option i stands for entry i of AllLocales.
 * Start fills the options and selects the current locale, and OnValueChanged turns a picked index
 * back into a code and stores it. Both read the same list, so its order must stay the same between
 * them.
 */
#include "shell/mainscreen/settings/ChoiceLanguageView.h"

#include <algorithm>

#include "data/settings/PlayerSystemSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Dropdown.h"
#include "foundation/localization/Localization.h"

namespace Corvane::Views::MainScreen::Settings {

using Corvane::Models::Data::Settings::PlayerSystemSettings;

int ChoiceLanguageView::IndexOf(const std::vector<std::string>& codes, const std::string& current) {
  auto it = std::find(codes.begin(), codes.end(), current);
  // An unknown locale selects the first option, but the stored locale is not changed by that.
  return it == codes.end() ? 0 : static_cast<int>(it - codes.begin());
}

void ChoiceLanguageView::Start() {
  auto* dropdown = GetGameObject().GetComponent<kiln::Dropdown>();
  if (!dropdown) {
    kiln::Log::Error("[ChoiceLanguageView] no dropdown on " + GetGameObject().Name());
    return;
  }
  auto* localization = Extensions::Localization::Localization::Instance();
  auto* texts = localization ? localization->Controller() : nullptr;
  const std::vector<std::string>& codes = PlayerSystemSettings::AllLocales();
  std::vector<std::string> labels;
  for (const std::string& code : codes)
    labels.push_back(texts ? texts->Get(kOptionKeyPrefix + code) : code);
  dropdown->ClearOptions();
  dropdown->AddOptions(labels);
  // Set without notifying, and before the handler is added, so that showing the current language
  // does not store it again.
  dropdown->SetValueWithoutNotify(IndexOf(codes, PlayerSystemSettings::LocaleName()));
  valueChanged_ = dropdown->OnValueChanged.Add([this](int index) { OnValueChanged(index); });
}

void ChoiceLanguageView::OnValueChanged(int index) {
  const std::vector<std::string>& codes = PlayerSystemSettings::AllLocales();
  // The range is checked while the index is still signed; -1 cast to size_t would become a huge
  // position.
  if (index < 0 || index >= static_cast<int>(codes.size())) {
    kiln::Log::Warning("[ChoiceLanguageView] no language at " + std::to_string(index));
    return;
  }
  PlayerSystemSettings::LocaleName(codes[static_cast<size_t>(index)]);
}

}  // namespace Corvane::Views::MainScreen::Settings
