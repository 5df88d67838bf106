/*
 * Checks when the social and daily-level badges are shown and how the shared manager keeps track
 * of their views. A view sets its badge object's visibility when its host is activated, from
 * stored state such as progress, session number and seen flag, so a test sets that state before
 * calling Make. Counts pushed to the manager afterwards reach views by notification type.
 */
#include <gtest/gtest.h>

#include "data/PlayerGameProgress.h"
#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "shell/gamenotifications/DailyLevelGameNotificationView.h"
#include "shell/gamenotifications/GameNotificationsManager.h"
#include "shell/gamenotifications/SocialGameNotificationView.h"
#include "support/EngineFixture.h"

namespace {

using namespace Corvane::GameNotifications;
using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::Settings::GameSettings;

class GameNotificationsTest : public testing_support::EngineTest {
 protected:
  GameNotificationsTest() {
    auto& settings = GameSettings::Instance();
    settings.SocialSettings.NotificationMinLevel = 15;
    settings.SocialSettings.NotificationMinSession = 2;
    settings.DailyLevelSettings.UnlockLevelId = 10;
  }

  template <class Badge>
  Badge* Make(kiln::GameObject** badgeObject) {
    auto* object = kiln::GameObject::Create("Host");
    // The host is inactive until the view has its badge object, because the view acts on it at
    // activation. The badge is not a child of the host, so hiding it leaves the view active.
    object->SetActive(false);
    *badgeObject = kiln::GameObject::Create("Badge");
    auto* view = object->AddComponent<Badge>();
    view->notificationView = *badgeObject;
    object->SetActive(true);
    return view;
  }
};

// unlocked level, session, seen flag -> shown
struct SocialCase {
  int level;
  int session;
  int seen;
  bool shown;
};
class SocialBadge : public GameNotificationsTest, public testing::WithParamInterface<SocialCase> {};

TEST_P(SocialBadge, ShowsFromTheLevelAndSessionUntilSeen) {
  PlayerGameProgress::Instance().UnlockedLevelId(GetParam().level);
  GameSettings::Instance().PlayerSystemSettings.SessionNumber(GetParam().session);
  kiln::PlayerPrefs::SetInt("_SocialNotification", GetParam().seen);
  kiln::GameObject* badge = nullptr;
  Make<SocialGameNotificationView>(&badge);
  EXPECT_EQ(badge->ActiveSelf(), GetParam().shown);
}

// Both limits are inclusive, as 15 and 2 show. Level 14 fails even with session 9, and session 1
// fails even at level 30. A seen value of 1 hides the badge while -4 does not, so being non-zero
// is not enough to count as seen.
INSTANTIATE_TEST_SUITE_P(Table, SocialBadge,
                         testing::Values(SocialCase{15, 2, 0, true}, SocialCase{14, 9, 0, false}, SocialCase{30, 1, 0, false},
                                         SocialCase{30, 9, 1, false}, SocialCase{30, 9, -4, true}));

TEST_F(GameNotificationsTest, APushedSocialCountReachesOnlySocialBadgesAndMarksThemSeen) {
  PlayerGameProgress::Instance().UnlockedLevelId(20);
  GameSettings::Instance().PlayerSystemSettings.SessionNumber(3);
  kiln::GameObject* socialBadge = nullptr;
  kiln::GameObject* dailyBadge = nullptr;
  Make<SocialGameNotificationView>(&socialBadge);
  Make<DailyLevelGameNotificationView>(&dailyBadge);
  EXPECT_TRUE(socialBadge->ActiveSelf());
  EXPECT_TRUE(dailyBadge->ActiveSelf()) << "a record with no reset time has a daily level available";
  // A pushed count of 3 hides the social badge instead of showing it, since the push marks it
  // seen.
  GameNotificationsManager::Instance().UpdateGameNotification(GameNotificationType::Social, 3);
  EXPECT_FALSE(socialBadge->ActiveSelf());
  EXPECT_TRUE(dailyBadge->ActiveSelf());
  EXPECT_TRUE(SocialGameNotificationView::IsSocialGameNotificationShown());
}

TEST_F(GameNotificationsTest, ADestroyedBadgeLeavesTheRegistry) {
  // The manager is a shared instance, so later counts are compared with this one and not with
  // zero.
  const size_t before = GameNotificationsManager::Instance().Count();
  kiln::GameObject* badge = nullptr;
  auto* view = Make<DailyLevelGameNotificationView>(&badge);
  EXPECT_EQ(GameNotificationsManager::Instance().Count(), before + 1);
  kiln::Destroy(&view->GetGameObject());
  // Destroy is given a frame to take effect before the count is read.
  Frames(1);
  EXPECT_EQ(GameNotificationsManager::Instance().Count(), before);
  GameNotificationsManager::Instance().UpdateGameNotification(GameNotificationType::DailyLevel, 1);  // nothing dangles
}

}  // namespace
