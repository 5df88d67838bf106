#pragma once
// Reports the privacy-policy link's click: bound to the OnUrlClick of the link on its
// own object.
#include "engine/Component.h"
#include "engine/Event.h"

namespace Corvane::Views::MainScreen::Settings {

class PrivacyPolicyView : public kiln::Component {
 public:
  void OnPrivacyPolicyClick();

 protected:
  void Awake() override;

 private:
  kiln::Subscription linkClick_;
};

}  // namespace Corvane::Views::MainScreen::Settings
