/*
 * Checks the language tables shipped as resources, and how they are loaded. The shared settings
 * are loaded for the fixture's suites, and the tests go through the languages for missing keys,
 * empty texts and counts that cannot be shown. Plural texts are compared for chosen numbers in
 * each language. The loading tests use settings or sources of their own, because a source
 * remembers whether its table has been read.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.h"
#include "foundation/localization/CaseStringData.h"
#include "foundation/localization/LanguageSettings.h"
#include "foundation/localization/LocalizationProvider.h"
#include "foundation/localization/LocalizationHelper.h"

namespace {

using Extensions::Localization::CaseStringData;
using Extensions::Localization::FormatArg;
using Extensions::Localization::LanguageData;
using Extensions::Localization::LanguageSettings;
using Extensions::Localization::LocalizationHelper;
using Extensions::Localization::SystemLanguage;

// The built-in tables, loaded once for the suite.
class BuiltInTables : public testing::Test {
 protected:
  static void SetUpTestSuite() { settings = LanguageSettings::Load(); }
  static void TearDownTestSuite() { settings.reset(); }

  // Reading the table may load it on the first call. The source keeps the loaded table, so the raw
  // pointer stays valid as long as the settings do. A language without a source gives null.
  static const LanguageData* TableOf(SystemLanguage language) {
    for (const auto& source : settings->languageItems)
      if (source.lang == language) return source.Table().get();
    return nullptr;
  }

  // The derived suite below uses this same variable; since set-up and tear-down run for each
  // suite, it is filled again there.
  static inline std::shared_ptr<LanguageSettings> settings;
};

TEST_F(BuiltInTables, OfferTheSevenLanguagesWithEnglishAsDefault) {
  // Stops here if loading failed, before the pointer is used.
  ASSERT_NE(settings, nullptr);
  std::vector<std::string> codes;
  for (const auto& source : settings->languageItems) {
    EXPECT_TRUE(source.use);
    codes.push_back(LocalizationHelper::GetLanguageCode(source.lang));
  }
  // The order is compared too, not just which languages there are.
  EXPECT_EQ(codes, (std::vector<std::string>{"en", "ru", "de", "fr", "es", "pt", "it"}));
  EXPECT_EQ(settings->defaultLang, SystemLanguage::English);
  EXPECT_EQ(settings->casesSelectionPattern, "Cases.SelectionPattern");
}

TEST_F(BuiltInTables, EveryLanguageHasEveryKeyWithAText) {
  ASSERT_NE(settings, nullptr);
  std::vector<std::string> keys = settings->GetKeys();
  // A few keys are named outright, because comparing tables with each other would also pass if all
  // of them lacked a key.
  for (const char* key : {"Cases.SelectionPattern", "GameScreen.NoWord", "Info.NoInternetConnection",
                          "Info.RewardedNotAvailable", "Timer.DaysFormat"})
    EXPECT_NE(std::find(keys.begin(), keys.end(), key), keys.end()) << key;
  for (const auto& source : settings->languageItems) {
    // Compares order as well as content, so a key moved in just one language fails too.
    EXPECT_EQ(source.Table()->Keys(), keys) << kiln::EnumName(source.lang);
    for (const auto& [key, entry] : source.Table()->Values()) EXPECT_FALSE(entry->GetValue().empty()) << key;
  }
}

TEST_F(BuiltInTables, EveryCaseFormShowsForEveryCount) {
  ASSERT_NE(settings, nullptr);
  for (const auto& source : settings->languageItems) {
    for (const auto& [key, entry] : source.Table()->Values()) {
      auto* data = dynamic_cast<const CaseStringData*>(entry.get());
      // Plain texts have no forms to choose from.
      if (!data) continue;
      // Plural rules often look at the last one or two digits, so this range meets each ending
      // several times.
      for (int n = 0; n <= 1000; ++n) {
        // Every placeholder gets the same count. With a highest index of 1 the list holds two
        // arguments, so none is missing.
        std::vector<FormatArg> args(static_cast<size_t>(data->maxParamIndex() + 1), FormatArg(n));
        EXPECT_NO_THROW(data->GetView(args)) << kiln::EnumName(source.lang) << " " << key << " " << n;
      }
    }
  }
}

// Columns: language, count, the days text.
struct DaysRow {
  SystemLanguage language;
  int days;
  const char* text;
};

// Joins the loaded tables with the row parameter, so each row can look up its own language.
class DaysTexts : public BuiltInTables, public testing::WithParamInterface<DaysRow> {};

TEST_P(DaysTexts, FollowTheLanguagesPluralRules) {
  const LanguageData* table = TableOf(GetParam().language);
  ASSERT_NE(table, nullptr);
  std::vector<FormatArg> args{GetParam().days};
  EXPECT_EQ(table->Get("Timer.DaysFormat")->GetView(args), GetParam().text);
}

// Russian needs the most rows, as it has three forms: 1 and 21 share one, 3 and 24 the second, 5
// and 11 the third. 11 shows that the last digit alone does not decide.
INSTANTIATE_TEST_SUITE_P(
    Languages, DaysTexts,
    testing::Values(DaysRow{SystemLanguage::English, 1, "1 day"}, DaysRow{SystemLanguage::English, 2, "2 days"},
                    DaysRow{SystemLanguage::English, 11, "11 days"}, DaysRow{SystemLanguage::Russian, 1, "1 день"},
                    DaysRow{SystemLanguage::Russian, 3, "3 дня"}, DaysRow{SystemLanguage::Russian, 5, "5 дней"},
                    DaysRow{SystemLanguage::Russian, 11, "11 дней"}, DaysRow{SystemLanguage::Russian, 21, "21 день"},
                    DaysRow{SystemLanguage::Russian, 24, "24 дня"}, DaysRow{SystemLanguage::German, 1, "1 Tag"},
                    DaysRow{SystemLanguage::German, 7, "7 Tage"}, DaysRow{SystemLanguage::French, 1, "1 jour"},
                    DaysRow{SystemLanguage::French, 2, "2 jours"}, DaysRow{SystemLanguage::Spanish, 1, "1 día"},
                    DaysRow{SystemLanguage::Spanish, 10, "10 días"}, DaysRow{SystemLanguage::Portuguese, 1, "1 dia"},
                    DaysRow{SystemLanguage::Portuguese, 3, "3 dias"}, DaysRow{SystemLanguage::Italian, 1, "1 giorno"},
                    DaysRow{SystemLanguage::Italian, 30, "30 giorni"}));

TEST_F(BuiltInTables, TheNoWordToastShowsTheWord) {
  std::vector<FormatArg> args{"КОТ"};
  EXPECT_EQ(TableOf(SystemLanguage::Russian)->Get("GameScreen.NoWord")->GetView(args),
            "В этом кроссворде нет слова КОТ");
}

// Loads fresh settings, since other tests may already have read tables in the shared ones. Listing
// the languages must not read a table; asking for Russian reads that one and leaves the others
// unread.
TEST(LanguageSettingsLoading, OnlyTheTableAskedForIsRead) {
  auto fresh = LanguageSettings::Load();
  ASSERT_NE(fresh, nullptr);
  for (const auto& source : fresh->languageItems) EXPECT_EQ(source.language, nullptr) << kiln::EnumName(source.lang);
  Extensions::Localization::LocalizationProvider provider(fresh);
  EXPECT_EQ(provider.GetLanguagesList().size(), 7u);
  ASSERT_NE(provider.GetLocalization(SystemLanguage::Russian), nullptr);
  for (const auto& source : fresh->languageItems)
    EXPECT_EQ(source.language != nullptr, source.lang == SystemLanguage::Russian) << kiln::EnumName(source.lang);
}

TEST(LanguageSettingsLoading, ABrokenTableIsReportedOnceWhenAskedFor) {
  kiln::LogCapture log;
  Extensions::Localization::LanguageSource source;
  source.use = true;
  source.lang = SystemLanguage::German;
  source.tablePath = "Localization/NoSuchTable";
  // True although the resource does not exist: the source answers without trying to load it.
  EXPECT_TRUE(source.HasTable());
  EXPECT_EQ(source.Table(), nullptr);
  // The second request gives null again but adds no log entry, which the count of one below
  // confirms.
  EXPECT_EQ(source.Table(), nullptr);
  EXPECT_EQ(log.Count(kiln::LogLevel::Error), 1u);
}

// Both loaders give null and log the path, so callers have to check the result instead of catching
// an exception.
TEST(LanguageSettingsLoading, MissingResourcesAreLoggedNotThrown) {
  kiln::LogCapture log;
  EXPECT_EQ(LanguageSettings::Load("Localization/NoSuchSettings"), nullptr);
  EXPECT_EQ(LanguageSettings::LoadTable("Localization/NoSuchTable", "Cases.SelectionPattern"), nullptr);
  EXPECT_TRUE(log.ContainsError("[LanguageSettings] Missing language settings Localization/NoSuchSettings"));
  EXPECT_TRUE(log.ContainsError("[LanguageSettings] Missing language table Localization/NoSuchTable"));
}

}  // namespace
