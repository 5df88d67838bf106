/*
 * Hashes and encodes texts with the engine's helpers. SaltMd5Sum loads the salt from the settings
 * resource on every call and falls back to the built-in one, so it still gives a hash when the
 * setting can't be used. GetMD5 takes no salt and differs in letter case, so the two results can't
 * stand in for each other.
 */
#include "foundation/HashUtils.h"

#include "engine/Json.h"

#include "engine/Hash.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace Corvane::Utils {
namespace {

// The value shipped in the settings resource, used when it cannot be read.
constexpr const char* kShippedHashSalt = "Vortanelis";

}  // namespace

std::string HashUtils::HashSalt() {
  const auto text = kiln::Resources::LoadText(kSettingsResource);
  if (!text) {
    kiln::Log::Error(std::string("[HashUtils] Missing settings resource ") + kSettingsResource);
    return kShippedHashSalt;
  }
  const auto json = kiln::ParseJson(*text);
  if (json.is_object()) {
    auto found = json.find(kHashSaltField);
    // An empty salt counts as malformed, just like a missing field or one that isn't text.
    if (found != json.end() && found->is_string() && !found->get<std::string>().empty())
      return found->get<std::string>();
  }
  kiln::Log::Error(std::string("[HashUtils] Malformed settings resource ") + kSettingsResource +
                   ": no text field " + kHashSaltField);
  return kShippedHashSalt;
}

std::string HashUtils::SaltMd5Sum(std::string_view text) {
  return kiln::Hash::HexLower(kiln::Hash::Md5(HashSalt() + std::string(text)));
}

std::string HashUtils::GetMD5(std::string_view text) { return kiln::Hash::HexUpper(kiln::Hash::Md5(text)); }

std::string HashUtils::ToBase64(std::string_view text) { return kiln::Hash::Base64Encode(text); }

std::string HashUtils::FromBase64(std::string_view text) {
  const auto bytes = kiln::Hash::Base64Decode(text);
  // Built from the byte range, so zero bytes in the decoded data don't cut the string short.
  return std::string(bytes.begin(), bytes.end());
}

}  // namespace Corvane::Utils
