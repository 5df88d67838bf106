/*
 * Builds a support mail from device and progress facts and passes it on as a mailto link. A click
 * first checks the connection; then BuildBody collects the facts, MailtoLink encodes them and
 * SendEmail opens the result.
 */
#include "shell/mainscreen/settings/OpenEmail.h"

#include "analytics/AnalyticsController.h"
#include "data/PlayerGameProgress.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/platform/UrlHandler.h"
#include "foundation/UriHelper.h"
#include "foundation/PlatformUtils.h"
#include "shell/dialogs/DialogsHelper.h"

namespace Corvane::Views::MainScreen::Settings {

// Replaces the base class's click entirely, so OnUrlClick is not raised here.
void OpenEmail::OnClick() {
  if (!Corvane::Utils::PlatformUtils::IsInternetAvailable()) {
    Corvane::Dialogs::DialogsHelper::Notification::NoInternetConnection();
    return;
  }
  SendEmail(Url, kSubject, BuildBody());
}

std::string OpenEmail::BuildBody() {
  using Corvane::Modules::Analytics::AnalyticsController;
  std::string body(8, '\n');
  body += std::string(33, '-') + "\n";
  body += "Do not delete the important information below.\n";
  body += "Platform Version: " + kiln::Application::OperatingSystem() + "\n";
  body += "Model: " + kiln::Application::DeviceModel() + "\n";
  body += "Device: " + AnalyticsController::Instance()->DeviceId() + "\n";
  body += "Screen: " + std::to_string(kiln::Screen::Width()) + "x" + std::to_string(kiln::Screen::Height()) + "\n";
  body += "Level Language: " + Corvane::Models::Data::Settings::PlayerSystemSettings::LocaleName() + "\n";
  // Written one higher than the stored id: an unlocked id of 11 reads as level 12.
  body += "Level: " + std::to_string(Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelId() + 1) + "\n";
  body += "App Version: " + kiln::Application::Version() + "\n";
  return body;
}

std::string OpenEmail::MailtoLink(const std::string& emailLocale, const std::string& title, const std::string& body) {
  using Corvane::Utils::UriHelper;
  // The address goes in as it is. Escaping the other two parts keeps an ampersand or a line break
  // in them from cutting the query short; a line break becomes "%0A".
  return "mailto:" + emailLocale + "?subject=" + UriHelper::EscapeDataString(title) +
         "&body=" + UriHelper::EscapeDataString(body);
}

void OpenEmail::SendEmail(const std::string& emailLocale, const std::string& title, const std::string& body) {
  kiln::UrlHandler::OpenURL(MailtoLink(emailLocale, title, body));
}

}  // namespace Corvane::Views::MainScreen::Settings
