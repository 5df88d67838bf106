#pragma once
// The settings page's content, built into the page of the main screen's template:
// the title, the sound and music switches, the language choice, the links and the
// support mail, restore purchases, exit, the cheat panel's entry and the version.
#include "shell/mainscreen/SettingsPanelController.h"

namespace Corvane::Views::MainScreen::Settings {

class SettingsPanelTemplate {
 public:
  // The maker's pages and support address the page links to.
  static constexpr const char* kPrivacyPolicyUrl = "https://runeleaf.example/privacy";
  static constexpr const char* kTermsOfUseUrl = "https://runeleaf.example/terms";
  static constexpr const char* kSupportEmail = "support@runeleaf.example";

  static void Build(SettingsPanelController& panel);
};

}  // namespace Corvane::Views::MainScreen::Settings
