/*
 * Shows a picture from the shared cache at once, or else downloads and decodes it in a routine and
 * shows it on arrival. LoadImage settles the cache key and hands it to Fetch, which stores the
 * sprite under that key only after a successful decode, so a failed address is requested again by
 * the next call.
 */
#include "foundation/webfileloader/WebImageView.h"

#include "engine/Log.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebUrl.h"
#include "foundation/webfileloader/WebFileLoader.h"

namespace Corvane::Views::UI {

using Corvane::Modules::WebFileLoader::WebFileLoader;

void WebImageView::LoadImage(const std::string& url, const std::string& hash) {
  const std::string key = hash.empty() ? url : hash;
  if (auto it = WebImageCache.find(key); it != WebImageCache.end()) {
    SetSprite(it->second);
    return;
  }
  StartRoutine(Fetch(url, key));
}

// Both strings are taken by value because the routine runs on after LoadImage has returned, when
// references to the caller's strings could dangle.
kiln::Routine WebImageView::Fetch(std::string url, std::string hash) {
  if (url.empty()) {
    co_await kiln::NextFrame{};
    co_return;
  }
  if (!kiln::IsHttpsUrl(url)) {
    kiln::Log::Error("[WebImageView] Incorrect url [" + kiln::RedactUrl(url) + "]");
    co_return;
  }
  auto request = kiln::WebRequest::Get(url);
  request->SetTimeout(WebFileLoader::kTimeoutSeconds).SetMaxResponseBytes(WebFileLoader::MaxResponseBytes);
  co_await kiln::WaitAsync(request->Send());
  if (request->Result() != kiln::WebResult::Success) {
    kiln::Log::Warning("[WebImageView] Error request [" + kiln::RedactUrl(url) + ", " + request->Error() + "]");
    co_return;
  }
  std::string error;
  kiln::Texture2DPtr texture = kiln::Texture2D::DecodePng(request->Data(), WebFileLoader::kMaxPictureSide, error);
  if (!texture) {
    kiln::Log::Warning("[WebImageView] " + kiln::RedactUrl(url) + ": " + error);
    co_return;
  }
  kiln::SpritePtr sprite = WebFileLoader::CreateSprite(texture);
  SetSprite(sprite);
  WebImageCache[hash] = sprite;
}

}  // namespace Corvane::Views::UI
