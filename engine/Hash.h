#pragma once
// Digests and byte encodings.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kiln {

class Hash {
 public:
  using Md5Digest = std::array<uint8_t, 16>;

  static Md5Digest Md5(std::span<const uint8_t> bytes);
  static Md5Digest Md5(std::string_view bytes);

  // Two hexadecimal digits per byte.
  static std::string HexLower(std::span<const uint8_t> bytes);
  static std::string HexUpper(std::span<const uint8_t> bytes);

  // Standard alphabet, '=' padding.
  static std::string Base64Encode(std::span<const uint8_t> bytes);
  static std::string Base64Encode(std::string_view bytes);
  // Accepts the encoder's output; blanks (space, tab, CR, LF) anywhere are
  // skipped. Any other text (wrong length, foreign character, misplaced
  // padding) throws std::invalid_argument.
  static std::vector<uint8_t> Base64Decode(std::string_view text);
};

}  // namespace kiln
