/*
 * Reads query parameters out of a URI, percent-encodes text, and opens links of two permitted
 * kinds. Decoding cuts out the query, splits it into pieces and each piece into key and value,
 * working on views of the caller's text until the result strings are built. Opening a link checks
 * its scheme first and passes the URL on unchanged, or logs the refusal and returns false.
 */
#include "foundation/UriHelper.h"

#include <cctype>

#include "engine/Application.h"
#include "engine/platform/UrlHandler.h"
#include "engine/Log.h"
#include "engine/web/WebUrl.h"

#include <vector>

namespace Corvane::Utils {
namespace {

// The non-empty pieces of text between any of the delimiters.
std::vector<std::string_view> SplitNonEmpty(std::string_view text, std::string_view delimiters) {
  // The pieces are views into text, so they must not outlive it.
  std::vector<std::string_view> out;
  size_t start = 0;
  // A start equal to the size yields an empty piece, which is dropped; the step past it then ends
  // the loop. Empty text takes the same path.
  while (start <= text.size()) {
    size_t end = text.find_first_of(delimiters, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// The query as a URI carries it: between the first "?" and the fragment.
std::string_view QueryOf(std::string_view uri) {
  // The fragment goes first, so a "?" behind the "#" is not taken for a query. Without a "#", find
  // returns npos and substr keeps the whole text.
  uri = uri.substr(0, uri.find('#'));
  const size_t question = uri.find('?');
  // The "?" stays in the view; the caller strips it along with any repeated ones.
  return question == std::string_view::npos ? std::string_view() : uri.substr(question);
}

}  // namespace

UriHelper::QueryParameters UriHelper::DecodeQueryParameters(std::string_view uri) {
  std::string_view query = QueryOf(uri);
  while (!query.empty() && query.front() == '?') query.remove_prefix(1);

  QueryParameters result;
  for (std::string_view piece : SplitNonEmpty(query, "&;")) {
    const auto parts = SplitNonEmpty(piece, "=");
    if (parts.empty()) continue;
    std::string value;
    // Puts back the "=" signs that the split removed inside a value: "a=b=c" has the parts a, b
    // and c, and gives key "a" with value "b=c".
    for (size_t i = 1; i < parts.size(); ++i) {
      if (i > 1) value += '=';
      value += parts[i];
    }
    const std::string key(parts[0]);
    auto found = result.find(key);
    // A repeated key keeps its first position and its value grows: "a=1&b=2&a=3" gives a as "1,3",
    // then b as "2".
    if (found == result.end()) result.emplace(key, std::move(value));
    else found->second += "," + value;
  }
  return result;
}

std::string UriHelper::EscapeDataString(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // Three characters per byte is the worst case, so the string never has to grow inside the loop.
  out.reserve(text.size() * 3);
  for (char c : text) {
    // char may be signed; without the cast, bytes from 0x80 up could give a negative index into
    // kHex.
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
                            byte == '-' || byte == '.' || byte == '_' || byte == '~';
    if (unreserved) {
      out.push_back(c);
    } else {
      out.push_back('%');
      out.push_back(kHex[byte >> 4]);
      out.push_back(kHex[byte & 0xF]);
    }
  }
  return out;
}

bool UriHelper::OpenStoreOrWebLink(const std::string& url, std::string_view caller) {
  const size_t colon = url.find(':');
  // A link without a colon gets an empty scheme, which fails both tests below.
  std::string scheme = colon == std::string::npos ? "" : url.substr(0, colon);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // The scheme test comes first, so compare runs only when a colon was found; with npos it would
  // throw. At least one character must follow "://".
  const bool web = scheme == "https" && url.compare(colon, 3, "://") == 0 && url.size() > colon + 3;
  const bool store = scheme == "market" && colon + 1 < url.size();
  if (!web && !store) {
    // The link is logged only in the form RedactUrl returns.
    kiln::Log::Error("[" + std::string(caller) + "] refused to open a link that is neither https nor a store page: \"" +
                     kiln::RedactUrl(url) + "\"");
    return false;
  }
  kiln::UrlHandler::OpenURL(url);
  return true;
}

}  // namespace Corvane::Utils
