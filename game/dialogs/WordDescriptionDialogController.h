#pragma once
// The description of one word: an in-app web view on the current language's
// description page. Once the show animation has completed, the loading panel
// shows, a web view is made from its template over the reference rectangle and loads
// the address (the word percent-encoded into "{0}"), and the panel hides when the
// page reports finished. With no address for the language nothing can load, so the
// panel hides at once. The back key reaching the web view closes the dialog; closing
// destroys the web view.
#include <string>

#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "foundation/localization/LocalizedComponent.h"
#include "sdk/webview/WebViewObject.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class WordDescriptionDialogController : public BaseDialogController {
 public:
  static constexpr float kWebViewShowDuration = 0.4f;

  // Template data.
  kiln::Ref<kiln::RichTextLabel> titleText;
  kiln::Prefab* webViewTemplate = nullptr;
  kiln::Ref<kiln::RectTransform> referenceRectTransform;
  kiln::Ref<kiln::GameObject> loadingPanel;
  // The template's close button bound to CloseDialog.
  kiln::SubscriptionBag sceneBindings;

  DialogType GetDialogType() const override { return DialogType::WordDescription; }

  // The word whose description the dialog shows: its title, and the report.
  void InitializeDialog(const std::string& word);
  const std::string& Word() const { return word_; }

  WebView::WebViewObject* CurrentWebView() const { return webView_.Get(); }
  // The address format with "{0}" replaced by the percent-encoded word (every "{0}");
  // empty for an empty format.
  static std::string DescriptionUrl(const std::string& format, const std::string& word);

 private:
  void OpenWebView();
  void DestroyWebView();

  std::string word_;
  kiln::Ref<WebView::WebViewObject> webView_;
  kiln::Subscription pageFinished_;
 protected:
  // The web view is made once the dialog has shown, and goes with every close.
  void OnDialogShown() override;
  void OnDialogCloseStart() override;
};

}  // namespace Corvane::Dialogs
