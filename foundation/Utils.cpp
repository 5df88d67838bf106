/*
 * Gathers helpers for hashing, Base64, time text, reachability and the safe-area inset. The salted
 * digest depends on a settings resource that is loaded and parsed again for each digest, with a
 * built-in salt as fallback. The other helpers do not use that resource. The methods share no
 * mutable state here, so they can be called in any order.
 */
#include "foundation/Utils.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Hash.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"

namespace Corvane::Utils {
namespace {

// The value shipped in the settings resource, used when it cannot be read.
constexpr const char* kShippedHashSalt = "Vortanelis";

std::string TwoDigits(int value, bool pad) { return (pad ? "0" : "") + std::to_string(value); }

}  // namespace

// Each failure logs an error and returns the built-in salt, so a caller gets a usable string but
// cannot tell that the fallback was used.
std::string Utils::HashSalt() {
  const auto text = kiln::Resources::LoadText(SettingsResource);
  if (!text) {
    kiln::Log::Error(std::string("[Utils] Missing settings resource ") + SettingsResource);
    return kShippedHashSalt;
  }
  const auto json = kiln::ParseJson(*text);
  if (json.is_object()) {
    // A field that is absent, not a string or empty counts as malformed. The empty case matters
    // because it would leave the digest unsalted.
    auto found = json.find(HashSaltField);
    if (found != json.end() && found->is_string() && !found->get<std::string>().empty())
      return found->get<std::string>();
  }
  kiln::Log::Error(std::string("[Utils] Malformed settings resource ") + SettingsResource +
                   ": no text field " + HashSaltField);
  return kShippedHashSalt;
}

std::string Utils::SaltMd5Sum(std::string_view text) {
  // The salt goes in front of the text, so a change to either the salt or this order changes the
  // digests. The result is lower-case hex, unlike the unsalted upper-case form of GetMD5.
  return kiln::Hash::HexLower(kiln::Hash::Md5(HashSalt() + std::string(text)));
}

std::string Utils::GetMD5(std::string_view text) { return kiln::Hash::HexUpper(kiln::Hash::Md5(text)); }

std::string Utils::ToBase64(std::string_view text) { return kiln::Hash::Base64Encode(text); }

std::string Utils::FromBase64(std::string_view text) {
  const auto bytes = kiln::Hash::Base64Decode(text);
  // Copying by range keeps zero bytes, which a C string would cut off.
  return std::string(bytes.begin(), bytes.end());
}

std::string Utils::TimeToStringFormat(int seconds) {
  const int hours = seconds / 3600;
  const int minutes = seconds / 60 - hours * 60;
  const int rest = seconds % 60;
  // Hours get a leading zero below 36000 seconds: 35999 gives "09:59:59" and 36000 gives
  // "10:00:00".
  return TwoDigits(hours, seconds < 36000) + ":" + TwoDigits(minutes, minutes < 10) + ":" +
         TwoDigits(rest, rest < 10);
}

bool Utils::IsInternetAvailable() {
  return kiln::Application::InternetReachability() != kiln::NetworkReachability::NotReachable;
}

float Utils::SafeAreaHeight() {
  const kiln::Rect area = kiln::Screen::SafeArea();
  const float screenHeight = static_cast<float>(kiln::Screen::Height());
  // The safe area's y offset is the inset when it is positive; at 0 the inset is the height that
  // the safe area leaves uncovered.
  const float inset = area.y > std::numeric_limits<float>::denorm_min() ? area.y
                                                                         : std::fabs(screenHeight - area.height);
  // On a screen 2272 high the middle factor is 0.5, so an inset of 100 gives 100 * 0.5 * 1.1 = 55.
  return inset * (1136.0f / screenHeight) * 1.1f;
}

int Utils::GetAndroidSdkVersion() { throw std::runtime_error("no Android platform"); }

}  // namespace Corvane::Utils
