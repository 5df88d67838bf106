#pragma once
// Checks and log forms of web addresses. The parsing is libcurl's own, so what these
// helpers accept is exactly what a WebRequest would connect to.
#include <string>
#include <string_view>

namespace kiln {

// True for an absolute "https://" address with a host, that libcurl parses as it is
// (no spaces, no control characters). Callers that download configuration or
// content accept only such addresses.
bool IsHttpsUrl(std::string_view url);

// The address as it may appear in a log: scheme, host, port and path only. The user
// name, password, query and fragment are dropped because they can carry tokens.
// An address that does not parse gives "<unparsed address>".
std::string RedactUrl(std::string_view url);

}  // namespace kiln
