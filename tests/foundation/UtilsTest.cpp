/*
 * Covers salted and plain hashing, Base64, time text, reachability, safe-area height and the
 * Android version query. The salt comes from a settings resource, so one fixture points the
 * resource root at a scratch folder to control what is found there, and resets it afterwards. The
 * reachability and screen tests change global engine state as well, and set the values they depend
 * on before each reading.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Hash.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Screen.h"
#include "foundation/HashUtils.h"
#include "foundation/PlatformUtils.h"
#include "foundation/TimeFormatUtils.h"
#include "support/ScratchDirectory.h"

using Corvane::Utils::HashUtils;
using Corvane::Utils::PlatformUtils;
using Corvane::Utils::TimeFormatUtils;
namespace fs = std::filesystem;

namespace {

TEST(Utils, HashSaltComesFromTheSettingsResource) {
  kiln::LogCapture log;
  const std::string salt = HashUtils::HashSalt();
  EXPECT_EQ(salt.size(), 10u);
  EXPECT_EQ(log.Count(kiln::LogLevel::Error), 0u);
  EXPECT_EQ(HashUtils::SaltMd5Sum("payload"), kiln::Hash::HexLower(kiln::Hash::Md5(salt + "payload")));
}

// Points the resources at a temporary folder holding one settings text (or none).
class UtilsSettingsTest : public ::testing::Test {
 protected:
  // Only the folder is created, so the setting counts as missing until a test calls WriteSettings.
  void SetUp() override {
    fs::create_directories(root_ / "Settings");
    kiln::Resources::SetRoot(root_.string());
  }
  // Runs after a failed test too, so later tests do not go on reading from the temporary folder.
  void TearDown() override { kiln::Resources::SetRoot(""); }
  void WriteSettings(const std::string& text) { std::ofstream(root_ / "Settings" / "utils_settings.json") << text; }
  kiln::testing::ScratchDirectory dir_;
  // Must stay below dir_, because members are initialized in declaration order and this one is
  // taken from it.
  const fs::path& root_ = dir_.Path();
};

TEST_F(UtilsSettingsTest, MissingOrMalformedSettingFallsBackToTheShippedSalt) {
  // Reads the expected salt from the ordinary resources before going back to the scratch folder,
  // so the test needs no copy of the value.
  kiln::Resources::SetRoot("");
  const std::string shipped = HashUtils::HashSalt();
  kiln::Resources::SetRoot(root_.string());
  // The null entry stands for a missing file and has to come first, since the later entries write
  // one that stays in place.
  for (const char* text : {static_cast<const char*>(nullptr), "{not json", "{\"hashSalt\": 5}", "[]", "{\"hashSalt\": \"\"}"}) {
    SCOPED_TRACE(text ? text : "(missing)");
    if (text) WriteSettings(text);
    // A new capture for each row, so the single expected error belongs to that row's text.
    kiln::LogCapture log;
    EXPECT_EQ(HashUtils::HashSalt(), shipped);
    EXPECT_EQ(log.Count(kiln::LogLevel::Error), 1u);
  }
}

TEST_F(UtilsSettingsTest, SaltFollowsTheSetting) {
  WriteSettings("{\"hashSalt\": \"Abcdefghij\"}");
  EXPECT_EQ(HashUtils::HashSalt(), "Abcdefghij");
  EXPECT_EQ(HashUtils::SaltMd5Sum(""), kiln::Hash::HexLower(kiln::Hash::Md5("Abcdefghij")));
}

TEST(Utils, Md5IsUpperCaseHexOfUtf8Bytes) {
  // Upper case and without a salt, unlike SaltMd5Sum, which puts the salt in front of the text and
  // returns lower case.
  EXPECT_EQ(HashUtils::GetMD5("https://example.com/a.png"), kiln::Hash::HexUpper(kiln::Hash::Md5("https://example.com/a.png")));
  EXPECT_EQ(HashUtils::GetMD5(""), "D41D8CD98F00B204E9800998ECF8427E");
}

TEST(Utils, Base64OfTextRoundTrips) {
  // Two of the five letters take two bytes each in UTF-8, so 7 bytes are encoded. That makes 12
  // characters, the last two of them padding.
  EXPECT_EQ(HashUtils::ToBase64("Grüße"), "R3LDvMOfZQ==");
  EXPECT_EQ(HashUtils::FromBase64("R3LDvMOfZQ=="), "Grüße");
  EXPECT_THROW(HashUtils::FromBase64("not base64"), std::invalid_argument);
}

// seconds, text.
const std::pair<int, const char*> kTimes[] = {
    {0, "00:00:00"},      {5, "00:00:05"},      {3725, "01:02:05"}, {35999, "09:59:59"},
    {36000, "10:00:00"},  {86399, "23:59:59"},  {360000, "100:00:00"}, {600, "00:10:00"},
};

TEST(Utils, TimeToStringFormat) {
  // Hours are not wrapped into days: 360000 / 3600 gives 100, and the field simply grows to three
  // digits.
  for (const auto& [seconds, text] : kTimes) EXPECT_EQ(TimeFormatUtils::TimeToStringFormat(seconds), text) << seconds;
}

TEST(Utils, InternetAvailabilityFollowsReachability) {
  using kiln::NetworkReachability;
  for (auto [reach, expected] : {std::pair{NetworkReachability::NotReachable, false},
                                 std::pair{NetworkReachability::ReachableViaCarrierDataNetwork, true},
                                 std::pair{NetworkReachability::ReachableViaLocalAreaNetwork, true}}) {
    kiln::Application::SetInternetReachability(reach);
    EXPECT_EQ(PlatformUtils::IsInternetAvailable(), expected);
  }
}

TEST(Utils, SafeAreaHeightScalesTheBottomInset) {
  kiln::Screen::Set(1136, 1136, 0);
  kiln::Screen::SetSafeArea({0, 100, 1136, 1000});
  // Both this case and the next have a gap of 100 pixels, but the second screen is twice as tall,
  // so the result drops from 110 to 55.
  EXPECT_FLOAT_EQ(PlatformUtils::SafeAreaHeight(), 110.0f);  // the bottom inset itself
  kiln::Screen::Set(1080, 2272, 0);
  // The area starts at the bottom edge, so the gap comes from the heights instead: 2272 - 2172 =
  // 100.
  kiln::Screen::SetSafeArea({0, 0, 1080, 2172});
  EXPECT_FLOAT_EQ(PlatformUtils::SafeAreaHeight(), 55.0f);  // no bottom inset: height difference
  kiln::Screen::Set(1080, 1920, 0);
  EXPECT_FLOAT_EQ(PlatformUtils::SafeAreaHeight(), 0.0f);
}

TEST(Utils, AndroidSdkVersionReportsTheMissingPlatform) {
  try {
    PlatformUtils::GetAndroidSdkVersion();
    // Reached only if the call returns. The try block is used in place of EXPECT_THROW so that the
    // message can be compared too.
    FAIL() << "expected a failure";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "no Android platform");
  }
}

}  // namespace
