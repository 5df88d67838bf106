/*
 * Records each requested address and reports it finished from a later Update: LoadURL sets the
 * pending flag, Update clears it and raises the event. The record is static, so all views share
 * it.
 */
#include "sdk/webview/WebViewObject.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace WebView {

namespace {
std::vector<std::string>& Record() {
  static std::vector<std::string> urls;
  return urls;
}
constexpr int kStatusOk = 200;
}  // namespace

const std::vector<std::string>& WebViewObject::LoadedUrls() { return Record(); }

void WebViewObject::ClearRecord() { Record().clear(); }

void WebViewObject::LoadURL(const std::string& url) {
  Record().push_back(url);
  url_ = url;
  pending_ = !url.empty();
  // Only the part before '?' is logged; without one, find gives npos and substr keeps the whole
  // address.
  kiln::Log::Info("[WebViewObject] load " + url.substr(0, url.find('?')));
  if (auto* label = addressText.Get()) label->SetText(url);
}

void WebViewObject::Show(bool, bool, float) {
  visible_ = true;
  UpdateFrame();
}

void WebViewObject::UpdateFrame() {
  kiln::RectTransform* own = kiln::GetRectTransform(GetGameObject());
  kiln::RectTransform* reference = reference_.Get();
  if (!own || !reference) return;
  kiln::StretchToParent(*own);
}

bool WebViewObject::BackKey() {
  if (OnShouldClose && !OnShouldClose()) return false;
  kiln::Destroy(&GetGameObject());
  return true;
}

void WebViewObject::Update() {
  if (!pending_) return;
  // Cleared before raising, so a handler that calls LoadURL gets its own page reported on a later
  // Update.
  pending_ = false;
  OnPageFinished.Raise(kStatusOk, url_);
}

}  // namespace WebView
