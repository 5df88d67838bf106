/*
 * Pins the conversions of LocalizationHelper between languages, short codes, own names and the
 * default ICU locale of the process. Three table-driven suites check one lookup direction each,
 * and a loop over the enum checks that codes lead back to their languages. The text unknown is a
 * placeholder shared by several languages, so the lookup by code must not take it for a real one.
 * The locale cases change process-wide state and put it back after each test.
 */
#include <gtest/gtest.h>

#include <unicode/locid.h>

#include "foundation/localization/LocalizationHelper.h"

namespace {

using Extensions::Localization::LocalizationHelper;
using Extensions::Localization::SystemLanguage;

// Columns: language, its code, its own name.
struct LanguageRow {
  SystemLanguage language;
  const char* code;
  const char* name;
};

class LanguageFacts : public testing::TestWithParam<LanguageRow> {};

TEST_P(LanguageFacts, CodeAndOwnNameFollowTheTable) {
  const auto& row = GetParam();
  EXPECT_EQ(LocalizationHelper::GetLanguageCode(row.language), row.code);
  EXPECT_EQ(LocalizationHelper::GetLanguageName(row.language), row.name);
}

// Chinese and Hungarian have the placeholder in both columns, while Unknown has the placeholder
// code but English as its name. The last two rows pass raw numbers, one of them negative, so the
// value can't serve as an unchecked index.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageFacts,
    testing::Values(LanguageRow{SystemLanguage::Afrikaans, "af", "Afrikaans"},
                    LanguageRow{SystemLanguage::English, "en", "English"},
                    LanguageRow{SystemLanguage::Russian, "ru", "Русский"},
                    LanguageRow{SystemLanguage::German, "de", "Deutsch"},
                    LanguageRow{SystemLanguage::French, "fr", "Français"},
                    LanguageRow{SystemLanguage::Spanish, "es", "Español"},
                    LanguageRow{SystemLanguage::Portuguese, "pt", "Português"},
                    LanguageRow{SystemLanguage::Italian, "it", "Italiano"},
                    LanguageRow{SystemLanguage::Chinese, "unknown", "unknown"},
                    LanguageRow{SystemLanguage::Hungarian, "unknown", "unknown"},
                    LanguageRow{SystemLanguage::Vietnamese, "vi", "Tiếng Việt Nam"},
                    LanguageRow{SystemLanguage::ChineseSimplified, "zh-cn", "汉字"},
                    LanguageRow{SystemLanguage::ChineseTraditional, "zh-tw", "漢字"},
                    LanguageRow{SystemLanguage::Unknown, "unknown", "English"},
                    LanguageRow{static_cast<SystemLanguage>(43), "unknown", "unknown"},
                    LanguageRow{static_cast<SystemLanguage>(-1), "unknown", "unknown"}));

// Columns: code, the language it names.
struct CodeRow {
  const char* code;
  SystemLanguage language;
};

class CodesToLanguages : public testing::TestWithParam<CodeRow> {};

// Matching is exact: EN in capitals and en with a trailing space both give Unknown, so case and
// blanks have to be settled before the call.
TEST_P(CodesToLanguages, MatchExactlyOrAreUnknown) {
  EXPECT_EQ(LocalizationHelper::GetLanguage(GetParam().code), GetParam().language) << GetParam().code;
}

INSTANTIATE_TEST_SUITE_P(Codes, CodesToLanguages,
                         testing::Values(CodeRow{"en", SystemLanguage::English}, CodeRow{"ru", SystemLanguage::Russian},
                                         CodeRow{"zh-tw", SystemLanguage::ChineseTraditional},
                                         CodeRow{"EN", SystemLanguage::Unknown}, CodeRow{"en ", SystemLanguage::Unknown},
                                         CodeRow{"", SystemLanguage::Unknown}, CodeRow{"xx", SystemLanguage::Unknown},
                                         // Not Chinese, the first language sharing the placeholder code.
                                         CodeRow{"unknown", SystemLanguage::Unknown}));

TEST(LocalizationHelper, EveryLanguageWithACodeReadsBackFromIt) {
  for (auto language : kiln::EnumValues<SystemLanguage>()) {
    std::string code = LocalizationHelper::GetLanguageCode(language);
    // The placeholder can't lead back to one language. For the other codes the round trip also
    // fails if two languages share one, since a code can return only one of them.
    if (code == "unknown") continue;
    EXPECT_EQ(LocalizationHelper::GetLanguage(code), language) << code;
  }
}

// Columns: default locale of the process, the device language it stands for.
struct LocaleRow {
  const char* locale;
  SystemLanguage language;
};

class SystemLanguages : public testing::TestWithParam<LocaleRow> {
 protected:
  // gtest runs this even after a failed ASSERT in the body, so the next test starts from the saved
  // locale either way.
  void TearDown() override {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale::setDefault(saved_, status);
  }
  // Read while the fixture is built, before the body replaces the default.
  icu::Locale saved_ = icu::Locale::getDefault();
};

TEST_P(SystemLanguages, ComeFromTheDefaultLocale) {
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale(GetParam().locale), status);
  ASSERT_TRUE(U_SUCCESS(status));
  EXPECT_EQ(LocalizationHelper::GetSystemLanguage(), GetParam().language) << GetParam().locale;
}

// Traditional Chinese is recognised by the region in zh_TW and with the script named in
// zh_Hant_HK. Hungarian is recognised here although it has no code of its own, so this lookup
// can't rest on GetLanguage alone.
INSTANTIATE_TEST_SUITE_P(
    Locales, SystemLanguages,
    testing::Values(LocaleRow{"ru_RU", SystemLanguage::Russian}, LocaleRow{"pt_BR", SystemLanguage::Portuguese},
                    LocaleRow{"en_US_POSIX", SystemLanguage::English}, LocaleRow{"nb_NO", SystemLanguage::Norwegian},
                    LocaleRow{"zh_CN", SystemLanguage::ChineseSimplified},
                    LocaleRow{"zh_Hant_HK", SystemLanguage::ChineseTraditional},
                    LocaleRow{"zh_TW", SystemLanguage::ChineseTraditional},
                    LocaleRow{"hu_HU", SystemLanguage::Hungarian}, LocaleRow{"sw_KE", SystemLanguage::Unknown}));

}  // namespace
