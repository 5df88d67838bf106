/*
 * Checks the text a timer view writes into its label for a given number of seconds. The view
 * builds a clock text, puts it into a localized format text if a key is set, and from one day on
 * may show a localized days text instead. The format text is read again when the language or the
 * key changes, which ties the view to the localization controller while it is enabled. The tests
 * therefore create localization first, then the view, then send seconds to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RichTextLabel.h"
#include "foundation/ApplicationHelper.h"
#include "foundation/localization/LanguageSettings.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizationController.h"
#include "foundation/localization/LocalizationFixtures.h"
#include "shell/TimerTextView.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Modules::Timer::TimerTextView;
using Extensions::Localization::LanguageSettings;
using Extensions::Localization::Localization;
using Extensions::Localization::SystemLanguage;
using localization_testing::StoredLanguage;

constexpr const char* kEndsIn = "Offer.EndsIn";

// English and Russian with the shipped plural rules and days texts, a format text
// for the clock, and one that cannot take it.
std::shared_ptr<LanguageSettings> Tables() {
  // The rules are patterns split by semicolons, and the position of the one that matches picks the
  // word in <#0:...#>. In Russian 21 matches the first, giving "день"; 2 the second, "дня"; 5 and
  // 11 the third, "дней". "Offer.Broken" asks for argument {1}, but the clock is passed as {0}
  // only.
  return localization_testing::Settings({
      {SystemLanguage::English,
       true,
       {{localization_testing::kRulesKey, "^-?1$;^(?!-?1$)"},
        {TimerTextView::kDaysFormat, "{0} <#0:day;days#>"},
        {kEndsIn, "Ends in {0}"},
        {"Offer.Broken", "Ends {1}"}}},
      {SystemLanguage::Russian,
       true,
       {{localization_testing::kRulesKey, R"(^-?(\d*[02-9])?1$;^-?(\d*[02-9])?[2-4]$;^-?(\d*1[1-4]|\d*[05-9])$)"},
        {TimerTextView::kDaysFormat, "{0} <#0:день;дня;дней#>"},
        {kEndsIn, "Осталось {0}"},
        {"Offer.Broken", "Ends {1}"}}},
  });
}

class TimerTextViewTest : public testing_support::EngineTest {
 protected:
  void Localize(std::shared_ptr<LanguageSettings> settings = Tables()) {
    auto* object = kiln::GameObject::Create("Localization");
    localization = object->AddComponent<Localization>(std::move(settings),
                                                      std::make_shared<StoredLanguage>(SystemLanguage::English));
  }
  // A label with the view on the same object; fields are set before creation.
  TimerTextView* MakeView(std::string formatKey = "", bool showDays = false) {
    auto* object = kiln::GameObject::Create("Timer");
    // Held inactive while the parts are added, so that the view is first enabled with its label
    // and fields already in place.
    object->SetActive(false);
    label = object->AddComponent<kiln::RichTextLabel>();
    auto* view = object->AddComponent<TimerTextView>();
    view->formatKey = std::move(formatKey);
    view->showDays = showDays;
    object->SetActive(true);
    return view;
  }
  // Needs a localization with a controller, so Localize() has to run before it.
  void Language(SystemLanguage language) { localization->Controller()->SetLanguage(language); }
  const std::string& Shown() const { return label->GetText(); }

  Localization* localization = nullptr;
  kiln::RichTextLabel* label = nullptr;
};

// Columns: seconds -> the clock text (no format key, no days text).
struct ClockRow {
  long long seconds;
  const char* text;
};
class ClockTexts : public TimerTextViewTest, public testing::WithParamInterface<ClockRow> {};

// The hours are not cut off at a day: 90000 s is 25 h. 3661 s splits into 1 h, 1 min and 1 s, and
// negative input counts as zero. 8640000059 s is 2400000 h and 59 s, which needs 64-bit arithmetic
// throughout.
TEST_P(ClockTexts, TheClockShowsMinutesBelowAnHourAndHoursWithTheDaysFromOneHourOn) {
  Localize();
  TimerTextView* view = MakeView();
  view->UpdateTimer(GetParam().seconds);
  EXPECT_EQ(Shown(), GetParam().text);
}
INSTANTIATE_TEST_SUITE_P(
    Seconds, ClockTexts,
    testing::Values(ClockRow{0, "00:00"}, ClockRow{-1, "00:00"}, ClockRow{-7200, "00:00"}, ClockRow{9, "00:09"},
                    ClockRow{59, "00:59"}, ClockRow{75, "01:15"}, ClockRow{3599, "59:59"},
                    ClockRow{3600, "01:00:00"}, ClockRow{3661, "01:01:01"}, ClockRow{86399, "23:59:59"},
                    ClockRow{86400, "24:00:00"}, ClockRow{90000, "25:00:00"}, ClockRow{360000, "100:00:00"},
                    // beyond 32 bits: a timer that never runs out
                    ClockRow{8640000000LL + 59, "2400000:00:59"}));

// Columns: language, seconds -> the days text that replaces the clock.
struct DaysRow {
  SystemLanguage language;
  long long seconds;
  const char* text;
};
class DaysTexts : public TimerTextViewTest, public testing::WithParamInterface<DaysRow> {};

TEST_P(DaysTexts, FromOneDayOnShowDaysReplacesTheClockWithTheShippedDaysText) {
  // Uses the shipped tables instead of the small ones above, so the rows also guard the real
  // plural rules and days texts.
  Localize(LanguageSettings::Load());
  TimerTextView* view = MakeView("", true);
  Language(GetParam().language);
  view->UpdateTimer(GetParam().seconds);
  EXPECT_EQ(Shown(), GetParam().text);
}
// Only whole days count: 90000 s is one day and an hour, shown as "1 day". At 86399 s the clock is
// still used, as the switch comes at exactly 86400.
INSTANTIATE_TEST_SUITE_P(Languages, DaysTexts,
                         testing::Values(DaysRow{SystemLanguage::English, 86399, "23:59:59"},
                                         DaysRow{SystemLanguage::English, 86400, "1 day"},
                                         DaysRow{SystemLanguage::English, 90000, "1 day"},
                                         DaysRow{SystemLanguage::English, 2 * 86400 + 5, "2 days"},
                                         DaysRow{SystemLanguage::Russian, 2 * 86400, "2 дня"},
                                         DaysRow{SystemLanguage::Russian, 5 * 86400, "5 дней"},
                                         DaysRow{SystemLanguage::Russian, 21 * 86400, "21 день"},
                                         DaysRow{SystemLanguage::German, 3 * 86400, "3 Tage"}));

TEST_F(TimerTextViewTest, WithoutShowDaysADayAndAnHourIsTwentyFiveHours) {
  Localize();
  TimerTextView* view = MakeView();
  view->UpdateTimer(90000);
  EXPECT_EQ(Shown(), "25:00:00");
}

TEST_F(TimerTextViewTest, TheClockIsPlacedIntoTheFormatText) {
  Localize();
  TimerTextView* view = MakeView(kEndsIn);
  view->UpdateTimer(75);
  EXPECT_EQ(Shown(), "Ends in 01:15");
  view->UpdateTimer(-1);
  EXPECT_EQ(Shown(), "Ends in 00:00");
  view->UpdateTimer(3600);
  EXPECT_EQ(Shown(), "Ends in 01:00:00");
}

TEST_F(TimerTextViewTest, TheDaysTextReplacesTheWholeFormattedText) {
  Localize();
  TimerTextView* view = MakeView(kEndsIn, true);
  view->UpdateTimer(2 * 86400);
  EXPECT_EQ(Shown(), "2 days");
  // Dropping below a day brings the format text back, so the days text must not have replaced the
  // stored format.
  view->UpdateTimer(86399);
  EXPECT_EQ(Shown(), "Ends in 23:59:59");
}

TEST_F(TimerTextViewTest, ALanguageChangeReadsTheFormatTextAgain) {
  Localize();
  TimerTextView* view = MakeView(kEndsIn, true);
  view->UpdateTimer(75);
  Language(SystemLanguage::Russian);
  view->UpdateTimer(75);
  EXPECT_EQ(Shown(), "Осталось 01:15");
  view->UpdateTimer(86400);
  EXPECT_EQ(Shown(), "1 день");
  // Going back to the starting language must also refresh the format text, not just the first
  // change away from it.
  localization->Controller()->ResetLanguage();
  view->UpdateTimer(74);
  EXPECT_EQ(Shown(), "Ends in 01:14");
}

TEST_F(TimerTextViewTest, ADisabledViewHearsNoLanguageChangeAndReadsTheTextAgainWhenEnabled) {
  Localize();
  TimerTextView* view = MakeView(kEndsIn);
  view->SetEnabled(false);
  Language(SystemLanguage::Russian);
  view->UpdateTimer(75);
  // A disabled view still writes when it is called directly, but with the format text it read
  // earlier, so the English wording remains.
  EXPECT_EQ(Shown(), "Ends in 01:15");
  // Enabling reads the text again, which makes up for the language change missed in between.
  view->SetEnabled(true);
  view->UpdateTimer(75);
  EXPECT_EQ(Shown(), "Осталось 01:15");
}

TEST_F(TimerTextViewTest, DisabledByTheQuitItStaysSubscribed) {
  Localize();
  TimerTextView* view = MakeView(kEndsIn);
  view->UpdateTimer(75);
  // Lets the test see whether the quit destroyed the view, before it is used again.
  kiln::Ref<TimerTextView> kept(view);
  Corvane::Utils::ApplicationHelper::Quit();
  ASSERT_TRUE(Corvane::Utils::ApplicationHelper::IsQuitting());
  ASSERT_TRUE(kept);
  // The view must really be disabled at this point; otherwise the Russian text below would prove
  // nothing about how a quit differs from an ordinary disabling.
  ASSERT_FALSE(view->IsActiveAndEnabled());
  Language(SystemLanguage::Russian);
  view->UpdateTimer(75);
  EXPECT_EQ(Shown(), "Осталось 01:15");
}

TEST_F(TimerTextViewTest, ADestroyedViewIsNoLongerSubscribed) {
  Localize();
  // The subscriber count is read through the concrete controller class, hence the cast.
  auto* controller = dynamic_cast<Extensions::Localization::LocalizationController*>(localization->Controller());
  ASSERT_NE(controller, nullptr);
  // Other objects may be subscribed already, so the test compares with this count and not with
  // zero.
  const size_t before = controller->LanguageChangeSubscribers();
  MakeView(kEndsIn);
  EXPECT_EQ(controller->LanguageChangeSubscribers(), before + 1);
  kiln::Destroy(&label->GetGameObject());
  // Destruction is deferred, so it is carried out here before the subscribers are counted again.
  engine.FlushDestroys();
  EXPECT_EQ(controller->LanguageChangeSubscribers(), before);
  // Sends a change after the view is gone; a subscription left behind would call into a destroyed
  // object.
  Language(SystemLanguage::Russian);
  EXPECT_EQ(controller->GetActual(), SystemLanguage::Russian);
}

TEST_F(TimerTextViewTest, AChangedFormatKeyIsReadAtTheNextUpdate) {
  Localize();
  TimerTextView* view = MakeView(kEndsIn);
  view->UpdateTimer(5);
  // The field is changed directly, with no call to tell the view, so each update has to notice
  // that the key differs from the last one.
  view->formatKey.clear();
  view->UpdateTimer(5);
  EXPECT_EQ(Shown(), "00:05");
  view->formatKey = kEndsIn;
  view->UpdateTimer(5);
  EXPECT_EQ(Shown(), "Ends in 00:05");
}

TEST_F(TimerTextViewTest, AFormatTextThatCannotTakeTheClockShowsTheClockAndLogsOnce) {
  Localize();
  TimerTextView* view = MakeView("Offer.Broken");
  view->UpdateTimer(75);
  // The second update meets the same bad text again. It must still refresh the clock, but not log
  // another error, or a running timer would fill the log.
  view->UpdateTimer(74);
  EXPECT_EQ(Shown(), "01:14");
  EXPECT_EQ(log.Count(kiln::LogLevel::Error), 1u);
  EXPECT_TRUE(log.ContainsError("Offer.Broken"));
}

TEST_F(TimerTextViewTest, WithoutAControllerThereIsNoFormatTextNorDaysText) {
  // Added without settings, so the localization exists but its controller is null. The view has to
  // check for both.
  kiln::GameObject::Create("Localization")->AddComponent<Localization>();
  ASSERT_EQ(Localization::Instance()->Controller(), nullptr);
  TimerTextView* view = MakeView(kEndsIn, true);
  view->UpdateTimer(75);
  EXPECT_EQ(Shown(), "01:15");
  view->UpdateTimer(90000);
  EXPECT_EQ(Shown(), "25:00:00");
}

TEST_F(TimerTextViewTest, AnAssignedLabelElsewhereIsTheOneWritten) {
  Localize();
  auto* other = kiln::GameObject::Create("Other")->AddComponent<kiln::RichTextLabel>();
  auto* object = kiln::GameObject::Create("Timer");
  object->SetActive(false);
  auto* own = object->AddComponent<kiln::RichTextLabel>();
  auto* view = object->AddComponent<TimerTextView>();
  // Set before the object becomes active, so the view finds a label already assigned and leaves
  // the one on its own object alone.
  view->text_ = other;
  object->SetActive(true);
  view->UpdateTimer(61);
  EXPECT_EQ(other->GetText(), "01:01");
  EXPECT_EQ(own->GetText(), "");
}

TEST_F(TimerTextViewTest, WithoutAnyLabelAnUpdateWritesNowhere) {
  Localize();
  auto* view = kiln::GameObject::Create("Bare")->AddComponent<TimerTextView>();
  view->UpdateTimer(10);
  // The text is still worked out without a label; only the writing is left out.
  EXPECT_EQ(view->TransformSecondsToFormat(10), "00:10");
}

}  // namespace
