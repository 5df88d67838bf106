/*
 * Wires a button to a link: Awake subscribes the click, and the virtual OnClick lets a subclass
 * change what follows.
 */
#include "shell/mainscreen/settings/OpenUrlBrowser.h"

#include "engine/GameObject.h"
#include "engine/platform/UrlHandler.h"
#include "engine/ui/Button.h"
#include "foundation/PlatformUtils.h"
#include "shell/dialogs/DialogsHelper.h"

namespace Corvane::Views::MainScreen::Settings {

void OpenUrlBrowser::Awake() {
  kiln::Button* button = GetGameObject().GetComponent<kiln::Button>();
  if (!button) return;
  // Decided once, so Url has to be set before Awake runs.
  button->interactable = !Url.empty();
  if (!Url.empty()) click_ = button->OnClick.Add([this] { OnClick(); });
}

void OpenUrlBrowser::OnClick() {
  // Raised before the connection check, so listeners hear offline clicks too.
  OnUrlClick.Raise();
  if (Corvane::Utils::PlatformUtils::IsInternetAvailable())
    OpenUrl(Url);
  else
    Corvane::Dialogs::DialogsHelper::Notification::NoInternetConnection();
}

void OpenUrlBrowser::OpenUrl(const std::string& urlLocale) { kiln::UrlHandler::OpenURL(urlLocale); }

}  // namespace Corvane::Views::MainScreen::Settings
