/*
 * Builds a page address from the word and owns the web view that displays it, from the end of the
 * show animation to the start of the close. InitializeDialog has to come first, since OpenWebView
 * reads the stored word when it forms the address. The view and its page-finished subscription are
 * set together on opening and cleared together on closing.
 */
#include "game/dialogs/WordDescriptionDialogController.h"

#include "analytics/AnalyticsController.h"
#include "data/settings/GameSettings.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "foundation/UriHelper.h"

namespace Corvane::Dialogs {

namespace {
constexpr std::string_view kWordPlace = "{0}";
}  // namespace

std::string WordDescriptionDialogController::DescriptionUrl(const std::string& format, const std::string& word) {
  const std::string encoded = Corvane::Utils::UriHelper::EscapeDataString(word);
  std::string url;
  size_t start = 0;
  // `start` moves past each place in the format, so inserted text is never searched again. With
  // the word "cat", "a/{0}?q={0}" becomes "a/cat?q=cat"; a format without a place comes back
  // unchanged.
  for (size_t at = format.find(kWordPlace); at != std::string::npos; at = format.find(kWordPlace, start)) {
    url += format.substr(start, at - start) + encoded;
    start = at + kWordPlace.size();
  }
  return url + format.substr(start);
}

void WordDescriptionDialogController::InitializeDialog(const std::string& word) {
  word_ = word;
  if (auto* title = titleText.Get()) title->SetText(kiln::Text::ToUpper(word));
  Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackWordDescriptionClick(
      Corvane::Models::Data::Settings::PlayerSystemSettings::LocaleName(), kiln::Text::ToLower(word));
}

void WordDescriptionDialogController::OnDialogShown() { OpenWebView(); }

void WordDescriptionDialogController::OpenWebView() {
  if (kiln::GameObject* panel = loadingPanel.Get()) panel->SetActive(true);
  kiln::RectTransform* reference = referenceRectTransform.Get();
  if (!webViewTemplate || !reference) {
    kiln::Log::Error("[WordDescriptionDialogController] no web view template or rectangle");
    if (kiln::GameObject* panel = loadingPanel.Get()) panel->SetActive(false);
    return;
  }
  kiln::GameObject* object = kiln::Instantiate(*webViewTemplate, reference);
  // The template may already carry the component; a second one is not added.
  WebView::WebViewObject* view = object->GetComponent<WebView::WebViewObject>();
  if (!view) view = object->AddComponent<WebView::WebViewObject>();
  webView_ = view;
  view->SetReferenceRect(reference);
  kiln::Ref<WordDescriptionDialogController> self = this;
  // Closing goes through the dialog, so the view is destroyed in DestroyWebView as on any other
  // close.
  view->OnShouldClose = [self] {
    if (WordDescriptionDialogController* dialog = self.Get()) dialog->CloseDialog();
    return false;
  };
  kiln::Ref<kiln::GameObject> panel = loadingPanel;
  // Subscribed before the load starts, so an early report is not missed. Both arguments are
  // ignored: any finish hides the panel.
  pageFinished_ = view->OnPageFinished.Add([panel](int, const std::string&) {
    if (kiln::GameObject* loading = panel.Get()) loading->SetActive(false);
  });
  const std::string format = Corvane::Models::Data::Settings::GameSettings::Instance().GamePlaySettings.GetGameWordDescriptionUrl();
  const std::string url = DescriptionUrl(format, word_);
  view->LoadURL(url);
  view->Show(false, false, kWebViewShowDuration);
  view->UpdateFrame();
  if (url.empty()) {
    // Nothing will ever finish loading: no address for this language.
    kiln::Log::Warning("[WordDescriptionDialogController] no description address for " +
                       Corvane::Models::Data::Settings::PlayerSystemSettings::LocaleName());
    if (kiln::GameObject* loading = panel.Get()) loading->SetActive(false);
  }
}

void WordDescriptionDialogController::DestroyWebView() {
  // Dropped first, so the view cannot report to the panel while it is being destroyed.
  pageFinished_.Reset();
  if (WebView::WebViewObject* view = webView_.Get()) kiln::Destroy(&view->GetGameObject());
  webView_ = nullptr;
}

void WordDescriptionDialogController::OnDialogCloseStart() { DestroyWebView(); }

}  // namespace Corvane::Dialogs
