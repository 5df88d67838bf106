/*
 * Checks that the language provider reads and writes the player's choice through a single
 * PlayerPrefs entry, translating between short codes and SystemLanguage values: "ru" reads as
 * Russian, and German is stored as "de".
 */
#include <gtest/gtest.h>

#include "data/ActualLanguageProvider.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/PlayerPrefs.h"
#include "support/EngineFixture.h"

using Corvane::Models::Data::ActualLanguageProvider;
using Corvane::Models::Data::Settings::PlayerSystemSettings;
using Extensions::Localization::SystemLanguage;

namespace {

class LanguageProvider : public testing_support::EngineTest {};

TEST_F(LanguageProvider, ReadsAndStoresTheChosenLanguageCode) {
  ActualLanguageProvider provider;
  kiln::PlayerPrefs::SetString(PlayerSystemSettings::kLocaleName, "ru");
  EXPECT_EQ(provider.GetActualLanguage(), SystemLanguage::Russian);

  // Counted after the direct SetString above, so a higher count afterwards comes from
  // SetActualLanguage.
  size_t saves = kiln::PlayerPrefs::Store().SaveCount();
  provider.SetActualLanguage(SystemLanguage::German);
  EXPECT_EQ(kiln::PlayerPrefs::GetString(PlayerSystemSettings::kLocaleName), "de");
  EXPECT_GT(kiln::PlayerPrefs::Store().SaveCount(), saves);  // flushed
  EXPECT_EQ(provider.GetActualLanguage(), SystemLanguage::German);
}

}  // namespace
