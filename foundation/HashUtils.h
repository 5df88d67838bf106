#pragma once
// The game's salted hash, MD5 digests and Base64 of texts.
#include <string>
#include <string_view>

namespace Corvane::Utils {

class HashUtils {
 public:
  // The resource the salt is read from, and its field.
  static constexpr const char* kSettingsResource = "Settings/utils_settings";
  static constexpr const char* kHashSaltField = "hashSalt";

  // The salt of SaltMd5Sum, a setting of 10 letters. A missing or malformed
  // setting is logged at error level and the shipped value is used.
  static std::string HashSalt();
  // MD5 of HashSalt() followed by the text, 32 lower-case hex digits.
  static std::string SaltMd5Sum(std::string_view text);
  // MD5 of the text, 32 upper-case hex digits (the cache name of an image URL).
  static std::string GetMD5(std::string_view text);

  static std::string ToBase64(std::string_view text);
  // Throws std::invalid_argument for text that is not Base64.
  static std::string FromBase64(std::string_view text);
};

}  // namespace Corvane::Utils
