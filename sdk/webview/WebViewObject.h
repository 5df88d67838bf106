#pragma once
// The in-app web view. The stand-in loads nothing from the network: it records
// every address it is asked to open (for the run, in order), shows the address in
// its label, and reports the page finished on the frame after a load of a non-empty
// address, as a page that loads at once. An empty address never finishes, as a real
// view that has nothing to load. The back key reaching the view asks its close
// handler whether it may close.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"

namespace WebView {

class WebViewObject : public kiln::Component {
 public:
  // Scene data: where the address shows.
  kiln::Ref<kiln::RichTextLabel> addressText;

  // Raised with the HTTP status and the address when a page has finished.
  kiln::Event<int, std::string> OnPageFinished;
  // Asked when the back key reaches the view; true lets the view close itself.
  std::function<bool()> OnShouldClose;

  void LoadURL(const std::string& url);
  void Show(bool fade, bool withEdgeTransition, float duration);
  bool IsVisible() const { return visible_; }
  // Follows the rectangle's frame (the view fills it).
  void SetReferenceRect(kiln::RectTransform* rect) { reference_ = rect; }
  void UpdateFrame();
  // The back key reached the view: closes it (destroys its object) when the
  // handler allows; true when it closed.
  bool BackKey();

  static const std::vector<std::string>& LoadedUrls();
  static void ClearRecord();

 protected:
  void Update() override;

 private:
  std::string url_;
  bool pending_ = false;
  bool visible_ = false;
  kiln::Ref<kiln::RectTransform> reference_;
};

}  // namespace WebView
