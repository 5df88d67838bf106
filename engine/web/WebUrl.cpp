#include "engine/web/WebUrl.h"

#include <curl/curl.h>

#include <memory>

namespace kiln {

namespace {

struct UrlDeleter {
  void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

UrlHandle Parse(std::string_view url) {
  // A NUL inside the text would cut the address short behind the caller's back.
  if (url.find('\0') != std::string_view::npos) return nullptr;
  UrlHandle handle(curl_url());
  if (!handle) return nullptr;
  std::string text(url);
  if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) return nullptr;
  return handle;
}

std::string Part(CURLU* u, CURLUPart part) {
  char* value = nullptr;
  if (curl_url_get(u, part, &value, 0) != CURLUE_OK || !value) return {};
  std::string out(value);
  curl_free(value);
  return out;
}

}  // namespace

bool IsHttpsUrl(std::string_view url) {
  // libcurl would guess a scheme for "example.com"; the caller must have written one.
  constexpr std::string_view kPrefix = "https://";
  if (url.size() <= kPrefix.size()) return false;
  for (size_t i = 0; i < kPrefix.size(); ++i) {
    char c = url[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kPrefix[i]) return false;
  }
  // libcurl reads "https:///host" as "https://host"; an address written that way is
  // a mistake, not something to guess at.
  if (url[kPrefix.size()] == '/' || url[kPrefix.size()] == '\\') return false;
  auto handle = Parse(url);
  if (!handle) return false;
  return Part(handle.get(), CURLUPART_SCHEME) == "https" && !Part(handle.get(), CURLUPART_HOST).empty();
}

std::string RedactUrl(std::string_view url) {
  auto handle = Parse(url);
  if (!handle) return "<unparsed address>";
  std::string out = Part(handle.get(), CURLUPART_SCHEME) + "://" + Part(handle.get(), CURLUPART_HOST);
  std::string port = Part(handle.get(), CURLUPART_PORT);
  if (!port.empty()) out += ":" + port;
  std::string path = Part(handle.get(), CURLUPART_PATH);
  out += path.empty() ? "/" : path;
  return out;
}

}  // namespace kiln
