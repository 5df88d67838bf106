#pragma once
#include <string>
#include <string_view>

#include <nlohmann/ordered_map.hpp>

namespace Corvane::Utils {

class UriHelper {
 public:
  // Keys in the order of their first appearance.
  using QueryParameters = nlohmann::ordered_map<std::string, std::string>;

  // The query of a URI ("...?a=1&b=2;c#frag") as key -> value. Pieces split
  // on "&" and ";", parts on "="; a key given more than once gets its values
  // joined with ","; a piece without "=" has the empty value; a piece of "="
  // signs only has no key and is skipped. Keys and values are kept exactly as
  // written (no percent-decoding).
  static QueryParameters DecodeQueryParameters(std::string_view uri);

  // Percent-encodes every byte of the UTF-8 text but the RFC 3986 unreserved
  // characters (A-Z a-z 0-9 - . _ ~), upper-case hex: a space becomes "%20" and a
  // "+" becomes "%2B", so the text survives as one query value or path segment.
  static std::string EscapeDataString(std::string_view text);
  // Opens a web or store link taken from settings with the system's URL handler, but
  // only with the "https" scheme or the store page's "market" scheme (any case);
  // anything else (other schemes, no scheme, an empty link) is refused with an error
  // line naming `caller`. True when the link was opened.
  static bool OpenStoreOrWebLink(const std::string& url, std::string_view caller);
};

}  // namespace Corvane::Utils
