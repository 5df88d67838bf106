#pragma once
// The support mail button: `Url` holds the support address. A click (offline: the
// "Info.NoInternetConnection" toast instead) opens a mailto link whose body leaves
// room for the player's words above the device facts support needs. kSubject and
// body are percent-encoded by RFC 3986, so spaces are "%20" and a "+" is "%2B".
// The link is handed to the URL handler only, never logged with its body.
#include <string>

#include "shell/mainscreen/settings/OpenUrlBrowser.h"

namespace Corvane::Views::MainScreen::Settings {

class OpenEmail : public OpenUrlBrowser {
 public:
  static constexpr const char* kSubject = "Runeleaf: Crosswords";

  void OnClick() override;

  // Eight empty lines, 33 hyphens, then one line each of the device facts.
  static std::string BuildBody();
  // The mailto link of the address with the encoded subject and body.
  static std::string MailtoLink(const std::string& emailLocale, const std::string& title, const std::string& body);
  static void SendEmail(const std::string& emailLocale, const std::string& title, const std::string& body);
};

}  // namespace Corvane::Views::MainScreen::Settings
