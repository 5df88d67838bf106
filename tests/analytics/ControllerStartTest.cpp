// The analytics controller's install and A/B segment reports and its user properties.
#include <gtest/gtest.h>

#include "analytics/AnalyticsController.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/segmentation/Segment.h"
#include "data/FirebaseManager.h"
#include "data/settings/GameSettings.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/analytics/AppMetrica.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Modules::Analytics::AnalyticsController;
using LocalAnalytics::AnalyticsJournal;

// Checks what the controller sends about installs, A/B segments, user properties and level states,
// comparing the journal with exact text for Firebase and AppMetrica. Each test calls the
// controller directly and reads the journal afterwards, in the order the calls were made. Where
// the two services differ, for instance a running counter in one and a plain value in the other,
// both sides are checked. PlayerPrefs, the seeded random generator and the segment attributes
// supply the remaining evidence.
class ControllerStartTest : public testing_support::EngineTest {
 protected:
  ControllerStartTest() {
    // Has to come before the controller is created, so that nothing meant for Firebase is held
    // back.
    Corvane::Modules::FirebaseServices::FirebaseManager::DependenciesCheckFinished = true;
    Corvane::Models::Data::Settings::GameSettings::Instance();
    controller = AnalyticsController::Instance();
    AnalyticsJournal::Current().Clear();
  }
  // Resets the static flag so that it does not carry over into later tests.
  ~ControllerStartTest() override { Corvane::Modules::FirebaseServices::FirebaseManager::DependenciesCheckFinished = false; }
  // "call name params" of what Firebase was sent.
  static std::vector<std::string> Firebase() {
    // Property updates are kept along with events, so their relative order is checked too.
    std::vector<std::string> lines;
    for (const auto& c : AnalyticsJournal::Current().Calls(AnalyticsJournal::kFirebase))
      lines.push_back(c.call + " " + c.name + " " + c.params.dump());
    return lines;
  }
  AnalyticsController* controller = nullptr;
};

TEST_F(ControllerStartTest, ANewInstallReportsItsSegmentDrawnFromTheSharedGenerator) {
  // Seeding, drawing and seeding again predicts the number the controller will draw. This works
  // only if the segment is the controller's first draw from the shared generator.
  kiln::Random::Seed(7);
  int expected = kiln::Random::Range(0, 10);
  kiln::Random::Seed(7);
  controller->TrackNewInstall();
  std::string r = std::to_string(expected);
  EXPECT_EQ(Firebase(), (std::vector<std::string>{"LogEvent new_install {}", "LogEvent new_install_" + r + " {}",
                                                  "SetUserProperty lr_ab_segment {\"value\":\"" + r + "\"}"}));
  // AppMetrica holds the segment as a number, while Firebase was given the same value as text.
  EXPECT_EQ(Io::AppMetrica::AppMetrica::ProfileAttribute("lr_ab_segment"), static_cast<double>(expected));
  // Runs many seeds because one draw cannot show the range; the upper bound of 10 is excluded, so
  // segments run from 0 to 9.
  for (uint32_t seed = 0; seed < 200; ++seed) {
    kiln::Random::Seed(seed);
    AnalyticsJournal::Current().Clear();
    // Reports the segment alone. TrackNewInstall would put its plain new_install event first, and
    // the lookup below reads the first call.
    controller->TrackNewInstallSegment();
    // The prefix "new_install_" is twelve characters long, so what remains is the segment digit.
    int segment = std::stoi(AnalyticsJournal::Current().Calls(AnalyticsJournal::kFirebase)[0].name.substr(12));
    EXPECT_TRUE(segment >= 0 && segment <= 9) << segment;
  }
}

TEST_F(ControllerStartTest, AbKeywordsAreSentOnceWhenTheyChangeAndThePropertyAlwaysSet) {
  // The first call sends the event and the property, while the repeat sends only the property
  // because the keywords have not changed.
  controller->TrackABSegmentKeywords("group_b");
  controller->TrackABSegmentKeywords("group_b");
  // Empty keywords blank the property but send no event and do not overwrite the stored value.
  controller->TrackABSegmentKeywords("");
  EXPECT_EQ(Firebase(), (std::vector<std::string>{"LogEvent ab_seg_group_b {}",
                                                  R"(SetUserProperty rl_ab_segment_keywords {"value":"group_b"})",
                                                  R"(SetUserProperty rl_ab_segment_keywords {"value":"group_b"})",
                                                  R"(SetUserProperty rl_ab_segment_keywords {"value":""})"}));
  EXPECT_EQ(kiln::PlayerPrefs::GetString("rl_ab_segment_keywords"), "group_b") << "empty keywords keep the stored ones";
}

TEST_F(ControllerStartTest, PropertySettersAndCountersReachTheServices) {
  controller->SetMusicOn(true);
  controller->SetSocialFriendsCount(4);
  controller->SetDailyLevelCompletePotions(2);
  // Opening twice sends "1" to Firebase both times, while AppMetrica adds the openings up to 2.
  controller->SetPiggyBankOpened();
  controller->SetPiggyBankOpened();
  controller->SetDailyLevelChestKey(3);
  EXPECT_EQ(Firebase(), (std::vector<std::string>{R"(SetUserProperty rl_music_on {"value":"True"})",
                                                  R"(SetUserProperty rl_social_friends {"value":"4"})",
                                                  R"(SetUserProperty rl_dl_complete_potions {"value":"2"})",
                                                  R"(SetUserProperty rl_piggy_bank_opened {"value":"1"})",
                                                  R"(SetUserProperty rl_piggy_bank_opened {"value":"1"})",
                                                  R"(SetUserProperty rl_dl_total_chest_keys {"value":"3"})"}));
  EXPECT_EQ(Io::AppMetrica::AppMetrica::ProfileAttribute("rl_piggy_bank_opened"), 2.0);
  controller->SetHintCount(Corvane::Models::PlayerItem::Firefly, 3);
  // The journal was not cleared, so six is the count from the calls above and the firefly added
  // nothing.
  EXPECT_EQ(Firebase().size(), 6u) << "a firefly count is not sent";
}

}  // namespace

namespace {

using Corvane::Models::Data::LevelInfo;
using Corvane::Screens::Game::Crossword::LevelInfoState;

TEST_F(ControllerStartTest, LevelStatesReportTheNestedEntryProgressionAndCompletedLevels) {
  // Only a start carries the level source, although every call passes one. A start also gives
  // Firebase a separate level_start event.
  controller->TrackLevelState(LevelInfo::LevelType::Simple, "en", 4, LevelInfoState::Start, "Resources");
  // A reopen sends the state entry alone, with neither level_start nor level_end.
  controller->TrackLevelState(LevelInfo::LevelType::Simple, "en", 4, LevelInfoState::Reopen, "Resources");
  controller->TrackLevelState(LevelInfo::LevelType::Simple, "en", 4, LevelInfoState::Complete, "Resources");
  // A daily level reports under its own event name. Its completion also raises a counter, which
  // reaches AppMetrica as an increment and Firebase as a property.
  controller->TrackLevelState(LevelInfo::LevelType::DailyLevel, "ru", 2, LevelInfoState::Complete, "Resources");
  std::vector<std::string> metrica;
  for (const auto& c : AnalyticsJournal::Current().Calls(AnalyticsJournal::kAppMetrica))
    metrica.push_back(c.call + " " + c.name + " " + c.params.dump());
  EXPECT_EQ(metrica, (std::vector<std::string>{
                         R"(ReportEvent level_info {"en":{"level_4":{"state":"start","level_source":"Resources"}}})",
                         R"(ReportEvent level_info {"en":{"level_4":{"state":"reopen"}}})",
                         R"(ReportEvent level_info {"en":{"level_4":{"state":"complete"}}})",
                         R"(ReportEvent daily_level_info {"ru":{"level_2":{"state":"complete"}}})",
                         R"(ReportUserProfile rl_dl_complete_levels {"type":"counter","value":1.0})"}));
  // The level name is capitalised here, Level_4, while the AppMetrica key is level_4; the two are
  // compared exactly.
  EXPECT_EQ(Firebase(), (std::vector<std::string>{"LogEvent level_info {}", R"(LogEvent level_start {"level_name":"Level_4"})",
                                                  "LogEvent level_info {}", "LogEvent level_info {}",
                                                  R"(LogEvent level_end {"level_name":"Level_4"})",
                                                  "LogEvent daily_level_info {}",
                                                  R"(LogEvent level_end {"level_name":"Level_2"})",
                                                  R"(SetUserProperty rl_dl_complete_levels {"value":"1"})"}))
      << "nested dictionaries reach Firebase as bare events";
  auto& segment = Corvane::Modules::Segmentation::Segment::Instance();
  using Corvane::Modules::Segmentation::AttributeNames;
  using Quorvex::UserAttribution::Attributes::IntegerDateAttributeArray;
  // One ordinary level was completed, so its array reads 1: the start and the reopen add nothing,
  // and the daily level is counted in a separate array.
  EXPECT_EQ(segment.Get<IntegerDateAttributeArray>(AttributeNames::kLevelsCount)->GetValue(), 1);
  EXPECT_EQ(segment.Get<IntegerDateAttributeArray>(AttributeNames::kDailyLevels)->GetValue(), 1);
}

}  // namespace
