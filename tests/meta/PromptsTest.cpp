/*
 * Checks when the rate-us, update, welcome gift, exit and terms dialogs are offered, what they
 * report, and which outside links may open. The tests share a fixture that fixes the clock and
 * reads the analytics events through a moving position, so a check sees only what was reported
 * since the one before. A typical test changes the shared settings or the unlocked level, opens a
 * dialog through the manager, runs some frames and then clicks. Waiting is played by advancing the
 * clock, and a later app start by raising the session number while all objects stay alive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "engine/Application.h"
#include "engine/platform/UrlHandler.h"
#include "engine/TimeSpan.h"
#include "foundation/UriHelper.h"
#include "meta/rateus/RateUsDialogController.h"
#include "meta/update/UpdateDialogController.h"
#include "meta/update/UpdateMainMenu.h"
#include "meta/welcomegift/WelcomeGiftDialogController.h"
#include "shell/dialogs/DialogsFixture.h"
#include "shell/dialogs/DialogsHelper.h"
#include "shell/dialogs/ExitDialogController.h"
#include "shell/dialogs/TermsOfUseDialogController.h"

namespace {

using Corvane::Dialogs::DialogsHelper;
using Corvane::Dialogs::DialogType;
using Corvane::Dialogs::RateUsDialogController;
using Corvane::Dialogs::WelcomeGiftDialogController;
using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::PlayerInventory;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Modules::Analytics::AnalyticsController;
using Strings = std::vector<std::string>;

// Keeps the position in the event list up to which reports have been read.
class PromptsTest : public dialogs_testing::DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // A fixed start, so the waiting times in the tests do not depend on the day they run.
    clock.SetUtcNow(kiln::DateTime(2026, 12, 27, 12, 0, 0, kiln::DateTimeKind::Utc));
    // The event list may already hold entries at this point; starting at its end leaves them out.
    seen_ = Tracked().size();
  }
  static const std::vector<AnalyticsController::TrackedEvent>& Tracked() {
    return AnalyticsController::Instance()->TrackedEvents();
  }
  // "<operation> <value>" of the reports named `operation` since the last call.
  Strings Reports(const std::string& operation) {
    Strings out;
    for (size_t i = seen_; i < Tracked().size(); ++i)
      if (Tracked()[i].Operation == operation) out.push_back(Tracked()[i].Value);
    // Moves past all events, not only the matching ones. A test that needs two operations must
    // read the first before the second is reported, as the terms test does.
    seen_ = Tracked().size();
    return out;
  }
  static GameSettings& Settings() { return GameSettings::Instance(); }
  static void Unlocked(int level) { PlayerGameProgress::Instance().UnlockedLevelId(level); }
  // A later start of the app.
  static void Restart() {
    // Only the session number changes, so this covers rules that compare sessions and not the
    // reloading of stored data.
    auto& system = Settings().PlayerSystemSettings;
    system.SessionNumber(system.SessionNumber() + 1);
  }

  size_t seen_ = 0;
};

TEST_F(PromptsTest, RateUsIsOfferedFromItsOpenLevel) {
  // The open level itself counts: 9 is refused and 10 is enough.
  Settings().RateUsSettings.OpenLevel = 10;
  Unlocked(9);
  EXPECT_FALSE(RateUsDialogController::IsDialogAvailable());
  Unlocked(10);
  EXPECT_TRUE(RateUsDialogController::IsDialogAvailable());
}

TEST_F(PromptsTest, LaterHoldsRateUsBackForItsHoursAndReportsLaterThenClose) {
  Settings().RateUsSettings.OpenLevel = 10;
  Settings().RateUsSettings.LateTimeHour = 24;
  Unlocked(10);
  auto* dialog = manager->ShowRateUsDialog();
  ASSERT_NE(dialog, nullptr);
  RunFor(1.0f);
  dialog->OnLaterClick();
  RunFor(1.0f);
  // The click also closes the dialog, so both reports are expected, in this order.
  EXPECT_EQ(Reports("TrackRateUsDialogAction"), (Strings{"show", "later", "close"}));
  EXPECT_FALSE(RateUsDialogController::IsDialogAvailable());
  // The two steps add up to exactly 24 hours: the offer is still held back at 23.9 and returns at
  // the limit itself.
  clock.Advance(kiln::TimeSpan::FromHours(23.9));
  EXPECT_FALSE(RateUsDialogController::IsDialogAvailable());
  clock.Advance(kiln::TimeSpan::FromHours(0.1));
  EXPECT_TRUE(RateUsDialogController::IsDialogAvailable());
}

TEST_F(PromptsTest, RateOpensTheStorePageReportsRateThenCloseAndNeverComesBack) {
  Settings().RateUsSettings.AndroidStoreLink = "market://details?id=com.runeleaf.crosswords";
  // Unlocks exactly the configured level, so the final refusal cannot come from the level.
  Unlocked(Settings().RateUsSettings.OpenLevel);
  auto* dialog = manager->ShowRateUsDialog();
  RunFor(1.0f);
  dialog->OnRateClick();
  RunFor(1.0f);
  EXPECT_EQ(Reports("TrackRateUsDialogAction"), (Strings{"show", "rate", "close"}));
  EXPECT_EQ(kiln::UrlHandler::Opened().back(), "market://details?id=com.runeleaf.crosswords");
  // A year, so that the refusal cannot be explained by a hold of hours such as the one after
  // "later".
  clock.Advance(kiln::TimeSpan::FromHours(24 * 365));
  EXPECT_FALSE(RateUsDialogController::IsDialogAvailable());
}

TEST_F(PromptsTest, OnlyHttpsAndStorePageLinksOpen) {
  // Columns: the link from settings, whether it opens.
  const std::pair<std::string, bool> cases[] = {
      {"https://play.google.com/store/apps/details?id=com.runeleaf", true},
      {"HTTPS://example.org/x", true},
      {"market://details?id=com.runeleaf", true},
      {"http://play.google.com/store", false},
      {"javascript:alert(1)", false},
      {"file:///etc/passwd", false},
      {"intent://x#Intent;end", false},
      {"play.google.com/store", false},
      {"https://", false},
      {"", false}};
  // The table shows that the scheme is matched without regard to case, that it may not be left
  // out, and that https needs something after the slashes. A store address over plain http is
  // refused as well.
  for (const auto& [link, opens] : cases) {
    // The list of opened links keeps growing, so each case compares it with its own starting size.
    const size_t before = kiln::UrlHandler::Opened().size();
    EXPECT_EQ(Corvane::Utils::UriHelper::OpenStoreOrWebLink(link, "Test"), opens) << link;
    // The returned value and the actual opening must agree, so a refused link may not reach the
    // handler at all.
    EXPECT_EQ(kiln::UrlHandler::Opened().size(), before + (opens ? 1 : 0)) << link;
  }
  EXPECT_TRUE(log.ContainsError("[Test] refused to open a link that is neither https nor a store page"));
}

TEST_F(PromptsTest, AnUpdateLinkThatIsNotHttpsIsRefusedAndTheDialogStaysOpen) {
  // The refusal here rests on the scheme alone; the rest of the address is well formed.
  Settings().UpdateSettings.AndroidStoreLink = "http://example.org/update";
  auto* dialog = manager->ShowUpdateDialog();
  RunFor(1.0f);
  const size_t before = kiln::UrlHandler::Opened().size();
  dialog->OnUpdateClick();
  EXPECT_EQ(kiln::UrlHandler::Opened().size(), before);
  EXPECT_TRUE(dialog->IsDialogOpen());
  dialog->CloseDialog();
  // The click is reported even though its link was refused, and the close that follows adds no
  // second report.
  EXPECT_EQ(Reports("UpdateDialogAcceptAction"), Strings{"accept"});
}

TEST_F(PromptsTest, WithAfterRestartTheGiftWaitsForTheNextStart) {
  auto& gift = Settings().WelcomeGiftSettings;
  gift.Level = 3;
  gift.AfterRestart = true;
  Unlocked(2);
  EXPECT_FALSE(WelcomeGiftDialogController::IsDialogAvailable());
  Unlocked(3);
  EXPECT_FALSE(WelcomeGiftDialogController::IsDialogAvailable());
  // Asked twice on purpose: the first check after reaching the level must not make a second one in
  // the same session succeed.
  EXPECT_FALSE(WelcomeGiftDialogController::IsDialogAvailable());
  EXPECT_EQ(manager->ShowWelcomeGiftDialog(), nullptr);
  // The level was reached in the previous session, so a higher session number is all that is
  // needed.
  Restart();
  EXPECT_TRUE(WelcomeGiftDialogController::IsDialogAvailable());
  gift.AfterRestart = false;
  // Without the flag the level alone decides.
  EXPECT_TRUE(WelcomeGiftDialogController::IsDialogAvailable());
}

TEST_F(PromptsTest, ABackKeyCloseGrantsTheGiftOnceAndNothingMoreAfterARestart) {
  auto& gift = Settings().WelcomeGiftSettings;
  // Level 0 offers the gift to any player, so no progress has to be set.
  gift.Level = 0;
  gift.Coins = 100;
  gift.AfterRestart = false;
  const int coins = PlayerInventory::Instance().CoinsCount();
  auto* dialog = manager->ShowWelcomeGiftDialog();
  ASSERT_NE(dialog, nullptr);
  RunFor(1.0f);
  EXPECT_TRUE(manager->CloseLastActiveDialog());
  // A second close after the back key; the gift must not be granted again, so the balance grows by
  // 100 and not 200.
  dialog->CloseDialog();
  RunFor(1.0f);
  EXPECT_EQ(PlayerInventory::Instance().CoinsCount(), coins + 100);
  EXPECT_TRUE(DialogsHelper::IsDialogShown(DialogType::WelcomeGift));
  // One entry also proves that the grant was reported once.
  EXPECT_EQ(Reports("TrackResourceSource"), Strings{"Coins 100 Reward WelcomeGift"});
  Restart();
  // The dialog is marked as shown, so a later session opens nothing and the balance stays the
  // same.
  EXPECT_EQ(manager->ShowWelcomeGiftDialog(), nullptr);
  EXPECT_EQ(PlayerInventory::Instance().CoinsCount(), coins + 100);
}

TEST_F(PromptsTest, TheExitPromptReportsShowAndCancelAndQuitEndsTheGame) {
  auto* dialog = manager->ShowExitDialog();
  ASSERT_NE(dialog, nullptr);
  RunFor(1.0f);
  // The back key closes the prompt like a refusal, which is reported as "cancel".
  EXPECT_TRUE(manager->CloseLastActiveDialog());
  RunFor(1.0f);
  EXPECT_EQ(Reports("TrackExitDialogAction"), (Strings{"show", "cancel"}));
  // A new dialog is opened, since the first one is closed by now.
  dialog = manager->ShowExitDialog();
  RunFor(1.0f);
  dialog->OnExitClick();
  // Starts with "show" again, because the earlier call has already consumed the first pair.
  EXPECT_EQ(Reports("TrackExitDialogAction"), (Strings{"show", "quit"}));
}

TEST_F(PromptsTest, TheTermsIgnoreTheBackKeyAndCountAsAcceptedOnClose) {
  auto* dialog = manager->ShowTermsOfUseDialog();
  ASSERT_NE(dialog, nullptr);
  RunFor(1.0f);
  // True although the dialog stays open: the key press counts as handled.
  EXPECT_TRUE(manager->CloseLastActiveDialog());
  EXPECT_TRUE(dialog->IsDialogOpen());
  // Opening either document leaves the terms unaccepted; only the close below reports that.
  dialog->OnTermsOfUseClick();
  dialog->OnPrivacyPolicyClick();
  EXPECT_EQ(Reports("TrackTermsOfUseUrlClickAction"), (Strings{"TermsOfUse", "PrivacyPolicy"}));
  dialog->CloseDialog();
  EXPECT_EQ(Reports("TrackTermsOfUseAcceptAction").size(), 1u);
  // Once accepted, the terms are not shown again and the manager returns null.
  EXPECT_EQ(manager->ShowTermsOfUseDialog(), nullptr);
}

}  // namespace

namespace {

// Reopening the unnamed namespace in the same source file continues the earlier one, so the
// fixture is still visible here.
TEST_F(PromptsTest, ANewerActualBuildShowsTheUpdateStickerWithoutARestart) {
  auto& update = Settings().UpdateSettings;
  update.ActualBuildVersion = 0;
  auto* holder = kiln::GameObject::Create("Sticker");
  // The holder stays inactive until stickerView is assigned, so the component does not become
  // active without its view.
  holder->SetActive(false);
  auto* sticker = holder->AddComponent<Corvane::Views::MainScreen::MainMenu::UpdateMainMenu>();
  sticker->stickerView = kiln::GameObject::Create("View", &holder->GetTransform());
  holder->SetActive(true);
  EXPECT_FALSE(sticker->stickerView->ActiveSelf());
  update.ActualBuildVersion = 1000;
  // Raised by hand in place of a newly loaded configuration. The sticker is already active and
  // hidden, so this event is what makes it look at the version again.
  Corvane::Models::Data::Settings::Update::UpdateSettings::OnConfigInitializeWithNonActualVersion.Raise();
  EXPECT_TRUE(sticker->stickerView->ActiveSelf());
  sticker->OnClick();
  EXPECT_TRUE(manager->IsActiveDialog<Corvane::Dialogs::UpdateDialogController>());
  EXPECT_EQ(Reports("UpdatePanelClickAction").size(), 1u);
}

}  // namespace
