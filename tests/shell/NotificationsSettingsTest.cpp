/*
 * Checks how a notification message picks its text and how notification settings are filled, first
 * from JSON and then from the built-in resource. The text lookup takes the first entry with
 * exactly the asked code, then English, then an empty string. The last test guards the shipped
 * data itself, so it has to change along with the delays or the set of languages.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/settings/GameSettings.h"
#include "engine/Resources.h"
#include "shell/NotificationMessage.h"
#include "shell/NotificationSettings.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::Common::LocalizedStrings;
using Corvane::Models::Data::Settings::Notifications::NotificationMessage;
using Corvane::Models::Data::Settings::Notifications::NotificationSettings;

// Each built-in message must have a text for every one of these codes.
const std::vector<std::string> kLanguages = {"en", "ru", "de", "fr", "es", "pt", "it"};

TEST(NotificationMessageTest, FindsTheFirstEntryOfExactlyThatCode) {
  NotificationMessage message{1, {{"ru", "a"}, {"en", "b"}, {"ru", "c"}}};
  ASSERT_NE(message.FindLocalizedString("ru"), nullptr);
  // Compares addresses, not values, to prove that the first of the two "ru" entries is returned,
  // and from the message itself rather than as a copy.
  EXPECT_EQ(message.FindLocalizedString("ru"), &message.LocalizedText[0]);
  EXPECT_EQ(message.FindLocalizedString("Ru"), nullptr);
  EXPECT_EQ(message.FindLocalizedString("ru "), nullptr);
  EXPECT_EQ(message.FindLocalizedString(""), nullptr);
  EXPECT_STREQ(NotificationMessage::kDefaultLocale, "en");
}

struct TextRow {
  std::vector<LocalizedStrings> texts;
  const char* locale;
  const char* expected;
};

// Columns: the message's texts, the asked language, the text given.
class LocalizedTexts : public testing::TestWithParam<TextRow> {};

TEST_P(LocalizedTexts, FallBackToEnglishThenToNothing) {
  NotificationMessage message{1, GetParam().texts};
  EXPECT_EQ(message.GetLocalizedText(GetParam().locale), GetParam().expected);
}

// An entry that exists but is empty counts as found: "de" with "" gives "", although English is
// there. "En" does not serve as the fallback, since that code too is matched exactly.
INSTANTIATE_TEST_SUITE_P(Rows, LocalizedTexts,
                         testing::Values(TextRow{{{"en", "Hi"}, {"de", "Hallo"}}, "de", "Hallo"},
                                         TextRow{{{"en", "Hi"}, {"de", "Hallo"}}, "fr", "Hi"},
                                         TextRow{{{"de", "Hallo"}}, "fr", ""},
                                         TextRow{{{"En", "Hi"}}, "fr", ""},
                                         TextRow{{{"de", ""}, {"en", "Hi"}}, "de", ""},
                                         TextRow{{}, "en", ""}));

class NotificationSettingsTest : public testing_support::EngineTest {};

TEST_F(NotificationSettingsTest, JsonNamesTheDelaysAndMessages) {
  NotificationSettings settings;
  ASSERT_TRUE(settings.ApplyJson(
      R"({"DelaysHour":[12,48],"Messages":[{"Id":4,"LocalizedText":[{"Language":"en","Value":"Play"}]}]})"));
  EXPECT_EQ(settings.DelaysHour, (std::vector<int>{12, 48}));
  ASSERT_EQ(settings.Messages.size(), 1u);
  EXPECT_EQ(settings.Messages[0].Id, 4);
  EXPECT_EQ(settings.Messages[0].GetLocalizedText("en"), "Play");
}

TEST_F(NotificationSettingsTest, TheBuiltInResourceRemindsAfterADayThreeDaysAndAWeekInEveryLanguage) {
  const NotificationSettings& settings = GameSettings::Instance().NotificationSettings;
  EXPECT_EQ(settings.DelaysHour, (std::vector<int>{24, 72, 168}));
  ASSERT_FALSE(settings.Messages.empty());
  std::set<int> ids;
  for (const auto& message : settings.Messages) {
    // A notification id is built from the message id and the delay, so two messages sharing an id
    // could replace each other's notifications.
    EXPECT_TRUE(ids.insert(message.Id).second) << "message ids are distinct: " << message.Id;
    // Seven entries together with a hit for each of the seven codes below leave no room for a
    // duplicate or an extra language.
    EXPECT_EQ(message.LocalizedText.size(), kLanguages.size()) << message.Id;
    for (const auto& language : kLanguages) {
      const auto* entry = message.FindLocalizedString(language);
      ASSERT_NE(entry, nullptr) << message.Id << " " << language;
      EXPECT_FALSE(entry->Value.empty()) << message.Id << " " << language;
    }
  }
}

}  // namespace
