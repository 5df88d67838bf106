/*
 * Turns the clicks of a link on the same object into an analytics event.
 */
#include "shell/mainscreen/settings/PrivacyPolicyView.h"

#include "analytics/AnalyticsController.h"
#include "engine/GameObject.h"
#include "shell/mainscreen/settings/OpenUrlBrowser.h"

namespace Corvane::Views::MainScreen::Settings {

void PrivacyPolicyView::Awake() {
  if (auto* link = GetGameObject().GetComponent<OpenUrlBrowser>())
    linkClick_ = link->OnUrlClick.Add([this] { OnPrivacyPolicyClick(); });
}

// Runs for offline clicks as well, since the link raises its event before it checks the
// connection.
void PrivacyPolicyView::OnPrivacyPolicyClick() {
  Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackPrivacyPolicyClick();
}

}  // namespace Corvane::Views::MainScreen::Settings
