/*
 * Exercises PlayerSystemSettings against the preference store: tests write through the settings
 * and read the raw entries back, or plant raw integers and read them through the settings. The
 * language members are static, while the switches, session number and social flags go through an
 * object owned by the fixture. One test also creates a localization component, because the
 * LocaleName setter reaches it while SetLocalName only stores.
 */
#include <gtest/gtest.h>

#include "data/settings/PlayerSystemSettings.h"
#include "engine/PlayerPrefs.h"
#include "engine/GameObject.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizationHelper.h"
#include "foundation/localization/LocalizationFixtures.h"
#include "tests/data/DataFixture.h"

namespace data_tests {
namespace {

using Corvane::Models::Data::Settings::PlayerSystemSettings;
using Corvane::Modules::Social::SocialPlatform;
using kiln::PlayerPrefs;

class PlayerSystemSettingsTest : public DataTest {
 protected:
  PlayerSystemSettings settings;
};

TEST_F(PlayerSystemSettingsTest, FirstLanguageReadStoresTheDeviceLanguage) {
  // Removing the entry imitates a first start; a language already stored would answer instead. The
  // read that follows has a side effect: it stores the device's code and saves.
  PlayerPrefs::DeleteKey(PlayerSystemSettings::kLocaleName);
  using Extensions::Localization::LocalizationHelper;
  std::string device = LocalizationHelper::GetLanguageCode(LocalizationHelper::GetSystemLanguage());
  size_t saves = PlayerPrefs::Store().SaveCount();
  EXPECT_EQ(PlayerSystemSettings::LocaleName(), device);
  EXPECT_EQ(PlayerPrefs::GetString(PlayerSystemSettings::kLocaleName), device);
  EXPECT_GT(PlayerPrefs::Store().SaveCount(), saves);
}

TEST_F(PlayerSystemSettingsTest, StoredLanguageWinsOverTheDevice) {
  PlayerSystemSettings::SetLocalName("pt");
  EXPECT_EQ(PlayerSystemSettings::LocaleName(), "pt");
  // Without a localization controller the write only stores.
  PlayerSystemSettings::LocaleName("it");
  EXPECT_EQ(PlayerSystemSettings::LocaleName(), "it");
}

TEST_F(PlayerSystemSettingsTest, LanguageWriteSwitchesTheLocalizationAndLocalesFollowItsList) {
  using Extensions::Localization::Localization;
  using Extensions::Localization::SystemLanguage;
  auto* object = kiln::GameObject::Create("Localization");
  // The controller starts on English and its list holds English and Russian, so AllLocales must
  // give the codes of these two in that order.
  auto* localization = object->AddComponent<Localization>(
      localization_testing::EnglishRussian(),
      std::make_shared<localization_testing::StoredLanguage>(SystemLanguage::English));
  ASSERT_NE(localization->Controller(), nullptr);
  EXPECT_EQ(PlayerSystemSettings::AllLocales(), (std::vector<std::string>{"en", "ru"}));
  PlayerSystemSettings::LocaleName("ru");
  EXPECT_EQ(PlayerPrefs::GetString(PlayerSystemSettings::kLocaleName), "ru");
  EXPECT_EQ(localization->Controller()->GetActual(), SystemLanguage::Russian);
  // Storing alone leaves the localization on its language.
  PlayerSystemSettings::SetLocalName("en");
  EXPECT_EQ(localization->Controller()->GetActual(), SystemLanguage::Russian);
}

// Columns: stored integer (absent when unset), what the switch reads.
struct SwitchCase {
  // Empty leaves the key unwritten, which is distinct from a stored 0: an absent entry reads as
  // on, 0 as off.
  std::optional<int> stored;
  bool reads;
};

class SoundAndMusicSwitches : public PlayerSystemSettingsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SoundAndMusicSwitches, ReadOnlyAbsentOrOneAsOn) {
  for (const char* key : {PlayerSystemSettings::kSoundActivity, PlayerSystemSettings::kMusicActivity}) {
    if (GetParam().stored) PlayerPrefs::SetInt(key, *GetParam().stored);
  }
  EXPECT_EQ(settings.SoundActivity(), GetParam().reads);
  EXPECT_EQ(settings.MusicActivity(), GetParam().reads);
}

INSTANTIATE_TEST_SUITE_P(StoredValues, SoundAndMusicSwitches,
                         ::testing::Values(SwitchCase{std::nullopt, true}, SwitchCase{1, true}, SwitchCase{0, false},
                                           SwitchCase{2, false}, SwitchCase{-1, false}));

TEST_F(PlayerSystemSettingsTest, SwitchWritesStoreAndFlush) {
  size_t saves = PlayerPrefs::Store().SaveCount();
  settings.SoundActivity(false);
  settings.MusicActivity(false);
  EXPECT_FALSE(settings.SoundActivity());
  EXPECT_FALSE(settings.MusicActivity());
  // One flush per write: two setters ran, so a count of 3 before would be exactly 5 now.
  EXPECT_EQ(PlayerPrefs::Store().SaveCount(), saves + 2);
  settings.MusicActivity(true);
  // The fallback -5 differs from both 0 and 1, so a missing entry cannot pass for a stored one.
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerSystemSettings::kMusicActivity, -5), 1);
}

TEST_F(PlayerSystemSettingsTest, SessionNumberStartsAtZeroAndPersists) {
  EXPECT_EQ(settings.SessionNumber(), 0);
  settings.SessionNumber(3);
  EXPECT_EQ(PlayerPrefs::GetInt("_SessionNumber"), 3);
  EXPECT_EQ(settings.SessionNumber(), 3);
}

// Each platform has its own entry ending in a short code, "vk" for Vk and "gp" for GooglePlay, so
// linking one leaves the others as they were.
TEST_F(PlayerSystemSettingsTest, SocialLinksAreKeptPerPlatformCode) {
  settings.SetSocialNetworkLinked(SocialPlatform::Vk, true);
  EXPECT_TRUE(settings.IsSocialNetworkLinked(SocialPlatform::Vk));
  EXPECT_FALSE(settings.IsSocialNetworkLinked(SocialPlatform::Facebook));
  EXPECT_EQ(PlayerPrefs::GetInt("_IsSocialNetworkLinked_vk"), 1);
  PlayerPrefs::SetInt("_IsSocialNetworkLinked_gp", 7);  // any positive value counts as linked
  EXPECT_TRUE(settings.IsSocialNetworkLinked(SocialPlatform::GooglePlay));
  settings.SetSocialNetworkLinked(SocialPlatform::Vk, false);
  EXPECT_FALSE(settings.IsSocialNetworkLinked(SocialPlatform::Vk));
}

// Stricter than the social links: a stored 2 is not true here, whereas 7 counts as linked there.
TEST_F(PlayerSystemSettingsTest, SocialLoginBonusReadsTrueOnlyForOne) {
  EXPECT_FALSE(settings.IsReceiveSocialLoginBonus());
  PlayerPrefs::SetInt(PlayerSystemSettings::kReceiveSocialLoginBonusPropertyName, 2);
  EXPECT_FALSE(settings.IsReceiveSocialLoginBonus());
  settings.IsReceiveSocialLoginBonus(true);
  EXPECT_TRUE(settings.IsReceiveSocialLoginBonus());
}

// The first argument is the new value, the second asks for the event. The value changes in both
// cases, so a silent false still reads back. Before any write the state reads as attached.
TEST_F(PlayerSystemSettingsTest, SocialAttachNotifiesOnlyWhenAsked) {
  std::vector<bool> raised;
  auto token = settings.OnSocialSyncChange.Add([&](bool value) { raised.push_back(value); });
  EXPECT_TRUE(settings.GetSocialAttach());
  settings.SetSocialAttach(false, false);
  EXPECT_FALSE(settings.GetSocialAttach());
  EXPECT_TRUE(raised.empty());
  settings.SetSocialAttach(true, true);
  EXPECT_TRUE(settings.GetSocialAttach());
  EXPECT_EQ(raised, std::vector<bool>{true});
}

// The key ends in level and language, as in "_LevelMessageTutorialShown_4_en". Setting and
// clearing level 4 under "fr" therefore leaves the "en" flag set, which the return to "en"
// confirms. The fixture has to start in "en" for the first key to match.
TEST_F(PlayerSystemSettingsTest, LevelMessageFlagsArePerLevelAndLanguage) {
  settings.SetLevelMessageTutorialShown(4, true);
  EXPECT_TRUE(settings.IsLevelMessageTutorialShown(4));
  EXPECT_FALSE(settings.IsLevelMessageTutorialShown(5));
  EXPECT_EQ(PlayerPrefs::GetInt("_LevelMessageTutorialShown_4_en"), 1);
  PlayerSystemSettings::SetLocalName("fr");
  EXPECT_FALSE(settings.IsLevelMessageTutorialShown(4));
  settings.SetLevelMessageTutorialShown(4, true);
  settings.SetLevelMessageTutorialShown(4, false);
  EXPECT_FALSE(settings.IsLevelMessageTutorialShown(4));
  PlayerSystemSettings::SetLocalName("en");
  EXPECT_TRUE(settings.IsLevelMessageTutorialShown(4));
}

}  // namespace
}  // namespace data_tests
