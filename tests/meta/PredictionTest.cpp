// The prediction of the day: the quote rotation that never repeats across passes, the
// UTC cooldown that survives a restart, the settings check that never leaves the
// prediction without a container, and the three-tap dialog.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "data/settings/RemoteConfigUtils.h"
#include "meta/prediction/PredictionDialogController.h"
#include "meta/prediction/PredictionGameEventSettings.h"
#include "shell/dialogs/DialogsFixture.h"
#include "support/GameScene.h"

namespace {

using Corvane::Dialogs::PredictionDialogController;
using Corvane::Dialogs::ReceiveItemsDialogType;
using Corvane::Models::PlayerItem;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::Base::RemoteConfigUtils;
using Corvane::Models::Data::Settings::Events::Prediction::PredictionGameEventSettings;
using Corvane::Models::Data::Settings::Events::Prediction::PredictionQuote;
using Corvane::Modules::Rewards::ReceiveItemInfo;
using State = Corvane::Dialogs::ReceiveItemsDialogController::DialogState;

// Gives every test English texts and a first session, and offers helpers to replace the quotes and
// draw from them.
class PredictionTest : public dialogs_testing::DialogsTest {
 protected:
  void SetUp() override {
    // Added before the base set-up so that the texts are there when it runs; the dialog test
    // compares a button with the English "Continue".
    testing_support::GameScene::AddLocalization("en");
    DialogsTest::SetUp();
    // Below its start session the prediction reports that it is cooling down, so the session has
    // to be set before a test can see it available.
    GameSettings::Instance().PlayerSystemSettings.SessionNumber(1);
  }
  // Looked up on each call, because the cooldown test releases the settings instance halfway
  // through.
  static PredictionGameEventSettings& Prediction() { return GameSettings::Instance().PredictionGameEventSettings; }
  // Uses the name as both author and message, so a draw can be recognised by its author alone.
  // Only the list is replaced; the stored rotation stays as it was.
  static void SetQuotes(const std::vector<std::string>& names) {
    Prediction().Quotes.clear();
    for (const std::string& name : names) Prediction().Quotes.push_back({{{"en", name}}, {{"en", name}}});
  }
  // Returns an empty string when there is no quote to draw.
  static std::string Draw() {
    const PredictionQuote* quote = Prediction().GetRandomQuote();
    return quote ? quote->Author.front().Value : "";
  }
};

TEST_F(PredictionTest, EachPassShowsEveryQuoteOnceAndNeverRepeatsTheLastAcrossPasses) {
  SetQuotes({"A", "B", "C"});
  // Starts empty, so a first draw that finds no quote fails the comparison too.
  std::string last;
  // The draws are random, so the border between passes is crossed 39 times. If a pass could open
  // with any of the three quotes, the chance of never seeing a repeat would be (2/3)^39, far below
  // one in a million.
  for (int pass = 0; pass < 40; ++pass) {
    std::set<std::string> seen;
    for (int i = 0; i < 3; ++i) {
      const std::string quote = Draw();
      EXPECT_NE(quote, last) << "pass " << pass << " draw " << i;
      seen.insert(quote);
      last = quote;
    }
    // Three draws giving three different names mean that no quote came twice within the pass.
    EXPECT_EQ(seen.size(), 3u) << "pass " << pass;
  }

  SetQuotes({"A", "B"});
  // The stored rotation points past the shortened list: it is refilled and drawn again.
  std::vector<std::string> two;
  // Six draws make three passes of two. As no border may repeat a quote, the order is forced to
  // alternate, for example A B A B A B.
  for (int i = 0; i < 6; ++i) two.push_back(Draw());
  for (size_t i = 1; i < two.size(); ++i) EXPECT_NE(two[i], two[i - 1]) << "two quotes alternate";

  // A new configuration starts a fresh pass in which the last quote may come first.
  SetQuotes({"A", "B", "C"});
  RemoteConfigUtils::SetIsNewConfig("rl_event_prediction_settings", true);
  // The list is copied before Update and put back after it, so the draws use A, B and C whatever
  // quotes Update loads.
  const std::vector<Corvane::Models::Data::Settings::Events::Prediction::PredictionQuote> quotes = Prediction().Quotes;
  Prediction().Update();
  EXPECT_FALSE(RemoteConfigUtils::IsNewConfig("rl_event_prediction_settings"));
  Prediction().Quotes = quotes;
  std::set<std::string> firsts;
  for (int i = 0; i < 30; ++i) {
    // Update clears the flag, as checked above, so each round has to set it again to get a fresh
    // pass.
    RemoteConfigUtils::SetIsNewConfig("rl_event_prediction_settings", true);
    Prediction().Update();
    Prediction().Quotes = quotes;
    firsts.insert(Draw());
  }
  // With even chances, 30 rounds miss one of the three quotes about once in 64,000 runs (3 times
  // (2/3)^30).
  EXPECT_EQ(firsts.size(), 3u) << "any quote may open a fresh pass";

  // With a single quote the rule against repeats has to give way, or the second draw would have
  // nothing to return.
  SetQuotes({"Only"});
  EXPECT_EQ(Draw(), "Only");
  EXPECT_EQ(Draw(), "Only");

  std::string author, message;
  Prediction().Quotes.front().GetFormattedText(author, message);
  EXPECT_EQ(author, "<size=78%>-  Only");
  EXPECT_EQ(message, "<align=\"center\"><color=#FEE635>\"Only\"</color><line-height=75%>\n\n\n");
}

TEST_F(PredictionTest, TheCooldownEndsAtUtcNowPlusItsMinutesAndSurvivesARestart) {
  ASSERT_FALSE(Prediction().IsCooldownActiveForPredictionOpen());
  int received = 0;
  auto token = PredictionGameEventSettings::OnPredictionRewardReceived.Add([&] { ++received; });
  // Read just before the reward is taken. The exact comparison below relies on the test clock
  // standing still between the two.
  const kiln::DateTime taken = kiln::DateTime::UtcNow();
  Prediction().PredictionRewardReceived();
  EXPECT_EQ(received, 1);
  const int minutes = Prediction().OpenCooldownInMinutes;
  ASSERT_GT(minutes, 0);
  EXPECT_EQ(Prediction().CooldownFinishDate(), taken.AddMinutes(minutes));

  // Releasing the instance plays a restart: only what was stored survives. The session is set
  // again so that the active cooldown below is not merely the answer given before the start
  // session.
  GameSettings::ReleaseInstance();
  GameSettings::Instance().PlayerSystemSettings.SessionNumber(1);
  EXPECT_TRUE(Prediction().IsCooldownActiveForPredictionOpen()) << "after a restart";
  int ended = 0;
  auto end = PredictionGameEventSettings::OnPredictionOpenCooldownTimerEnd.Add([&] { ++ended; });
  // One second past the end. The query answers from the clock at once, while the end event needs
  // the frames run below.
  clock.Advance(kiln::TimeSpan::FromMinutes(minutes) + kiln::TimeSpan::FromSeconds(1));
  EXPECT_FALSE(Prediction().IsCooldownActiveForPredictionOpen());
  RunFor(0.5);
  EXPECT_EQ(ended, 1) << "the restarted timer reports the end";

  // The cooldown is already over here, so only the session number can make the answer true.
  GameSettings::Instance().PlayerSystemSettings.SessionNumber(Prediction().StartSession - 1);
  EXPECT_TRUE(Prediction().IsCooldownActiveForPredictionOpen()) << "before its session it counts as cooling down";
}

TEST_F(PredictionTest, WithoutAContainerForThePlayersLevelThePredictionFallsBackOrHides) {
  // A downloaded layer whose first container starts at level 5 is dropped.
  RemoteConfigUtils::SaveFile("rl_event_prediction_settings",
                              R"({"PredictionContainers": [{"LevelId": 5, "Slots": []}]})");
  // The layer is readable but leaves players below level 5 without a container. Update deletes it,
  // and the current container must then come from elsewhere.
  Prediction().Update();
  EXPECT_FALSE(RemoteConfigUtils::HasFile("rl_event_prediction_settings"));
  ASSERT_NE(Prediction().CurrentPredictionContainerInfo(), nullptr);

  // With no container left at all, it hides and opens nothing.
  Prediction().PredictionContainers.clear();
  // Reporting an active cooldown is how the prediction hides itself when it has no container to
  // offer.
  EXPECT_TRUE(Prediction().IsCooldownActiveForPredictionOpen());
  EXPECT_EQ(manager->ShowPredictionDialog(), nullptr);
  EXPECT_TRUE(log.ContainsWarning("no prediction container"));
}

TEST_F(PredictionTest, TheButtonNamesTheRewardAndThreeTapsOpenTheBall) {
  auto* dialog = manager->ShowPredictionDialog();
  ASSERT_NE(dialog, nullptr);
  // Initialised by hand to control the items. A quote alone gives "Continue"; the second call adds
  // 25 coins, which changes the key to "Get", and those are the items the taps below hand out.
  dialog->InitializeDialog(nullptr, ReceiveItemsDialogType::Prediction, {{PlayerItem::Quote, 1, false}}, true, nullptr);
  EXPECT_EQ(dialog->CloseButtonKey(), "Prediction.Button.Continue");
  EXPECT_EQ(dialog->CloseButtonText->GetText(), "Continue");
  dialog->InitializeDialog(nullptr, ReceiveItemsDialogType::Prediction,
                           {{PlayerItem::Quote, 1, false}, {PlayerItem::Coins, 25, false}}, true, nullptr);
  EXPECT_EQ(dialog->CloseButtonKey(), "Prediction.Button.Get");
  RunFor(1.5);  // the ball fades in
  ASSERT_EQ(dialog->State(), State::ReadyForOpen);

  auto& inventory = Corvane::Models::Data::PlayerInventory::Instance();
  const int coins = inventory.CoinsCount();
  // The first two taps only count; the state must stay ReadyForOpen for a third to be accepted.
  dialog->OnClick();
  dialog->OnClick();
  EXPECT_EQ(dialog->TapCount(), 2);
  EXPECT_EQ(dialog->State(), State::ReadyForOpen) << "the ball takes the next tap";
  RunFor(2.5);
  EXPECT_FLOAT_EQ(dialog->PredictionMessageHint->alpha, 1.0f) << "the hint is back after a pause";
  // The third tap locks the dialog while the ball opens, which is why the fourth leaves the count
  // at 3.
  dialog->OnClick();
  EXPECT_EQ(dialog->State(), State::Locked);
  dialog->OnClick();
  EXPECT_EQ(dialog->TapCount(), 3) << "taps beyond the third are ignored";
  EXPECT_FALSE(Prediction().IsCooldownActiveForPredictionOpen()) << "nothing taken before the ball opens";
  // The coins and the cooldown both arrive when the ball opens, not on the tap, so closing in on
  // either needs these frames.
  RunFor(2.5);
  EXPECT_EQ(dialog->State(), State::Opened);
  EXPECT_EQ(inventory.CoinsCount(), coins + 25);
  EXPECT_TRUE(Prediction().IsCooldownActiveForPredictionOpen());
  EXPECT_TRUE(dialog->QuoteMessage->GetGameObject().ActiveSelf());
  EXPECT_FALSE(dialog->QuoteAuthor->GetText().empty());
  EXPECT_LT(dialog->PredictionMessageHint->alpha, 0.01f) << "the third tap removes the hint for good";
}

}  // namespace
