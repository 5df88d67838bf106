/*
 * Pins the MD5 digests, hex casing and Base64 coding of kiln::Hash to fixed values. The Base64
 * table serves both directions: the bytes are encoded, then the encoded text is decoded and
 * compared with the bytes.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Hash.h"

using kiln::Hash;

namespace {

TEST(Hash, Md5MatchesKnownDigests) {
  EXPECT_EQ(Hash::HexLower(Hash::Md5("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Hash::HexLower(Hash::Md5("The quick brown fox jumps over the lazy dog")),
            "9e107d9d372bb6826bd81d3542a419d6");
  EXPECT_EQ(Hash::HexUpper(Hash::Md5("abc")), "900150983CD24FB0D6963F7D28E17F72");
}

// bytes, encoded: padding of zero, one and two characters.
const std::pair<const char*, const char*> kBase64Rows[] = {
    {"", ""},          {"f", "Zg=="},         {"fo", "Zm8="},
    {"foo", "Zm9v"},   {"foobar", "Zm9vYmFy"}, {"\xFF\xFE\xFD", "//79"},
    {"привет", "0L/RgNC40LLQtdGC"},
};

TEST(Hash, Base64RoundTrips) {
  for (const auto& [bytes, encoded] : kBase64Rows) {
    SCOPED_TRACE(encoded);
    // The view is measured up to the first zero byte, so a row cannot contain one.
    EXPECT_EQ(Hash::Base64Encode(std::string_view(bytes)), encoded);
    auto decoded = Hash::Base64Decode(encoded);
    EXPECT_EQ(std::string(decoded.begin(), decoded.end()), bytes);
  }
}

TEST(Hash, Base64DecodeSkipsBlanks) {
  auto decoded = Hash::Base64Decode(" Zm9v\r\nYmFy ");
  EXPECT_EQ(std::string(decoded.begin(), decoded.end()), "foobar");
}

TEST(Hash, Base64DecodeRejectsInvalidText) {
  // Covers short padding, a stray character, too much padding, padding in front, data after
  // padding and the URL-safe alphabet's '-'.
  for (const char* text : {"Zg=", "Zm9", "Zm9v!A==", "Z===", "=Zm9", "Zg==Zg==", "Zm-v"}) {
    SCOPED_TRACE(text);
    EXPECT_THROW(Hash::Base64Decode(text), std::invalid_argument);
  }
}

}  // namespace
