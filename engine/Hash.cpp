/*
 * Computes MD5 digests through OpenSSL and converts bytes to hexadecimal and to and from Base64
 * with plain bit shifts. The text overloads view the same bytes without copying and pass them to
 * the byte versions. No state is kept between calls, and failures are thrown: a runtime error for
 * the digest, an invalid argument for bad Base64.
 */
#include "engine/Hash.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

namespace kiln {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Hex(std::span<const uint8_t> bytes, const char* digits) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (uint8_t b : bytes) {
    // The high half comes first, so 0xAF gives "af" with the lowercase digits. The digit string
    // must hold 16 characters.
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 0x0F]);
  }
  return out;
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  // '=' also ends here, which is how padding in the wrong place is refused.
  return -1;
}

[[noreturn]] void BadBase64(const char* why) {
  throw std::invalid_argument(std::string("The input is not a valid Base-64 string: ") + why);
}

}  // namespace

Hash::Md5Digest Hash::Md5(std::span<const uint8_t> bytes) {
  Md5Digest digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
      length != digest.size())
    throw std::runtime_error("MD5 digest failed");
  return digest;
}

Hash::Md5Digest Hash::Md5(std::string_view bytes) {
  return Md5(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::string Hash::HexLower(std::span<const uint8_t> bytes) { return Hex(bytes, "0123456789abcdef"); }
std::string Hash::HexUpper(std::span<const uint8_t> bytes) { return Hex(bytes, "0123456789ABCDEF"); }

std::string Hash::Base64Encode(std::span<const uint8_t> bytes) {
  std::string out;
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 = 2 groups, or 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    // Up to three bytes are packed from the top of 24 bits and cut into four 6-bit indexes. The
    // single byte 0x4D becomes 0x4D0000, with indexes 19 and 16, and is written "TQ==".
    uint32_t block = uint32_t{bytes[i]} << 16;
    if (n > 1) block |= uint32_t{bytes[i + 1]} << 8;
    if (n > 2) block |= bytes[i + 2];
    out.push_back(kAlphabet[(block >> 18) & 63]);
    out.push_back(kAlphabet[(block >> 12) & 63]);
    out.push_back(n > 1 ? kAlphabet[(block >> 6) & 63] : '=');
    out.push_back(n > 2 ? kAlphabet[block & 63] : '=');
  }
  return out;
}

std::string Hash::Base64Encode(std::string_view bytes) {
  return Base64Encode(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

std::vector<uint8_t> Hash::Base64Decode(std::string_view text) {
  std::string symbols;
  symbols.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') symbols.push_back(c);
  if (symbols.size() % 4 != 0) BadBase64("length is not a multiple of 4");

  size_t padding = 0;
  // At most two signs count as padding; a third is looked up as a character and refused.
  while (padding < 2 && padding < symbols.size() && symbols[symbols.size() - 1 - padding] == '=')
    ++padding;

  std::vector<uint8_t> out;
  out.reserve(symbols.size() / 4 * 3);
  uint32_t block = 0;
  for (size_t i = 0; i < symbols.size(); ++i) {
    const bool isPadding = i >= symbols.size() - padding;
    // Padding supplies zero bits, so the last group still fills three bytes.
    const int value = isPadding ? 0 : Base64Value(symbols[i]);
    if (value < 0) BadBase64("character outside the alphabet");
    block = (block << 6) | static_cast<uint32_t>(value);
    if (i % 4 == 3) {
      out.push_back(static_cast<uint8_t>(block >> 16));
      out.push_back(static_cast<uint8_t>(block >> 8));
      out.push_back(static_cast<uint8_t>(block));
      block = 0;
    }
  }
  // Drops the bytes that came from padding: "TQ==" decodes to 4D 00 00 and is cut to 4D.
  out.resize(out.size() - padding);
  return out;
}

}  // namespace kiln
