#pragma once
// A link button: a click raises OnUrlClick and, when the internet is reachable,
// opens `Url` with the system's URL handler; offline it shows the
// "Info.NoInternetConnection" toast and opens nothing. With an empty `Url` the
// button on its object cannot be used.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

namespace Corvane::Views::MainScreen::Settings {

class OpenUrlBrowser : public kiln::Component {
 public:
  // Scene data.
  std::string Url;
  kiln::Event<> OnUrlClick;

  virtual void OnClick();
  static void OpenUrl(const std::string& urlLocale);

 protected:
  void Awake() override;

 private:
  kiln::Subscription click_;
};

}  // namespace Corvane::Views::MainScreen::Settings
