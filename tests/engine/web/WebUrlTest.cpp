/*
 * Checks two address helpers with tables of cases, where a row pairs an input address with the
 * result expected for it. One table feeds IsHttpsUrl and expects a yes or no, the other feeds
 * RedactUrl and expects the form used in logs. The tables share no state, so a new case only needs
 * a new row.
 */
#include "engine/web/WebUrl.h"

#include <gtest/gtest.h>

namespace {

// Columns: address, whether it is accepted as https.
struct HttpsCase {
  std::string url;
  bool https;
};

class HttpsUrlTest : public ::testing::TestWithParam<HttpsCase> {};

TEST_P(HttpsUrlTest, OnlyAbsoluteHttpsAddressesWithAHostPass) {
  EXPECT_EQ(kiln::IsHttpsUrl(GetParam().url), GetParam().https) << GetParam().url;
}

// The row with the NUL passes its length because a plain literal would end at the NUL and leave an
// acceptable address. The 25 characters are 20 up to the slash, the NUL and the four of ".zip".
INSTANTIATE_TEST_SUITE_P(
    Addresses, HttpsUrlTest,
    ::testing::Values(HttpsCase{"https://example.com/levels/en.zip", true},
                      HttpsCase{"HTTPS://Example.com/a?b=c#d", true},
                      HttpsCase{"https://127.0.0.1:8443/x", true},
                      HttpsCase{"https://[::1]/x", true},
                      HttpsCase{"http://example.com/levels/en.zip", false},
                      HttpsCase{"ftp://example.com/x", false},
                      HttpsCase{"file:///etc/passwd", false},
                      HttpsCase{"example.com/x", false},
                      HttpsCase{"//example.com/x", false},
                      HttpsCase{"https://", false},
                      HttpsCase{"https:///path-only", false},
                      HttpsCase{"https:example.com", false},
                      HttpsCase{" https://example.com/", false},
                      HttpsCase{"https://exa mple.com/", false},
                      HttpsCase{"https://example.com/a b", false},
                      HttpsCase{std::string("https://example.com/\0.zip", 25), false},
                      HttpsCase{"https://example.com/\r\nX: y", false},
                      HttpsCase{"", false}));

// Columns: address, its log form.
struct RedactCase {
  std::string url;
  std::string redacted;
};

class RedactUrlTest : public ::testing::TestWithParam<RedactCase> {};

TEST_P(RedactUrlTest, KeepsOnlySchemeHostPortAndPath) {
  EXPECT_EQ(kiln::RedactUrl(GetParam().url), GetParam().redacted);
}

// In the third row user:pw, the query and the fragment go while port 8443 stays. An empty path
// comes back as a single slash, and text that doesn't parse gives a fixed marker with none of the
// input in it.
INSTANTIATE_TEST_SUITE_P(
    Addresses, RedactUrlTest,
    ::testing::Values(RedactCase{"https://example.com/a/b.zip", "https://example.com/a/b.zip"},
                      RedactCase{"https://example.com", "https://example.com/"},
                      RedactCase{"https://user:pw@example.com:8443/p?token=abc#f", "https://example.com:8443/p"},
                      RedactCase{"http://example.com/?key=secret", "http://example.com/"},
                      RedactCase{"not an address", "<unparsed address>"}));

}  // namespace
