#pragma once
// The language choice: fills the dropdown on its object with one option per game
// language (PlayerSystemSettings::AllLocales order, each labelled by the localized
// "MainScreen.Settings.<code>"), selects the current language, and then switches the
// game's language (texts and levels) when the player picks another.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Corvane::Views::MainScreen::Settings {

class ChoiceLanguageView : public kiln::Component {
 public:
  static constexpr const char* kOptionKeyPrefix = "MainScreen.Settings.";

  void OnValueChanged(int index);

  // The position of `current` among `codes`; 0 when it is not there.
  static int IndexOf(const std::vector<std::string>& codes, const std::string& current);

 protected:
  void Start() override;

 private:
  kiln::Subscription valueChanged_;
};

}  // namespace Corvane::Views::MainScreen::Settings
