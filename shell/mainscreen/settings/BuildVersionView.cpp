/*
 * Sets the label's text once, at creation; version 1.2 with build 34 would read "V.1.2-34".
 */
#include "shell/mainscreen/settings/BuildVersionView.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/RichTextLabel.h"
#include "shell/scenes/BuildVersion.h"

namespace Corvane::Views::MainScreen::Settings {

std::string BuildVersionView::VersionText() {
  return "V." + kiln::Application::Version() + "-" + Corvane::Utils::BuildVersion::GetBuildVersion();
}

void BuildVersionView::Awake() {
  if (auto* label = GetGameObject().GetComponent<kiln::RichTextLabel>()) label->SetText(VersionText());
  // Only this component is destroyed, not its object, so the label stays with its text.
  kiln::Destroy(this);
}

}  // namespace Corvane::Views::MainScreen::Settings
