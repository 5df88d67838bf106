// The piggy bank: its cycles of an active window and a pause, the values a cycle
// freezes, the settings check, and the dialog's three states and two openings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commerce/store/PurchasesHelper.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "data/settings/RemoteConfigUtils.h"
#include "meta/piggybank/PiggyBankDialogController.h"
#include "shell/dialogs/DialogsFixture.h"
#include "tests/data/DataFixture.h"

namespace {

using Corvane::Dialogs::PiggyBankDialogController;
using Corvane::Models::Data::PlayerInventory;
using Corvane::Models::Data::Settings::Base::RemoteConfigUtils;
using Corvane::Models::Data::Settings::Events::PiggyBank::PiggyBankGameEventSettings;
using Corvane::Modules::Purchases::PurchasesHelper;
using Corvane::Modules::Shop::StoreBundleItem;

// Builds a store bundle for the piggy bank to freeze. Left at the default of 0 ads, the bundle is
// one paid by price; the ad test passes an empty price and a count of 2 instead.
StoreBundleItem Bundle(const std::string& id, const std::string& price, int ads = 0) {
  StoreBundleItem bundle;
  bundle.Id = id;
  bundle.DescriptionPayment.CurrentPayment = {"com.runeleaf." + id, price, "Consumable"};
  bundle.DescriptionPayment.RewardedPayment.RewardedCount = ads;
  // The container amount stays 0, yet the purchase test expects all 800 saved coins, so the payout
  // comes from the piggy's balance and not from this number.
  bundle.Containers = {{"PiggyBank", 0}};
  return bundle;
}

// Fetched from the singleton on every call, so no test holds a reference across the
// ReleaseInstance in the dialog fixture's TearDown.
PiggyBankGameEventSettings& Piggy() { return Corvane::Models::Data::Settings::GameSettings::Instance().PiggyBankGameEventSettings; }

// 24 h active, 48 h pause, from level id 5; 500..1500 coins, 50 a level.
void Configure() {
  // Changes only the configuration. A running cycle keeps the values it froze, so a test has to
  // call this before it starts a cycle.
  auto& piggy = Piggy();
  piggy.UnlockLevelId = 5;
  piggy.MinCoinsAmount = 500;
  piggy.MaxCoinsAmount = 1500;
  piggy.CoinsRewardByLevel = 50;
  piggy.ActiveTimeDuration = 24;
  piggy.DelayTimeDuration = 48;
  piggy.ShowFullAnimationAfterMinAmount = false;
  piggy.PaymentItem = Bundle("piggy_a", "$1.99");
}

// Starts no cycle itself: a test does so through IsAvailable or ResetPiggyBankTime.
class PiggyBankCycleTest : public data_tests::DataTest {
 protected:
  PiggyBankCycleTest() {
    // Every time in the first test counts from this moment: the 24 h window ends on day 2 at
    // 10:00, and the 48 h pause ends on day 4 at 10:00.
    clock.SetUtcNow(kiln::DateTime(2024, 3, 1, 10, 0, 0, kiln::DateTimeKind::Utc));
    Configure();
  }
  // Sets an absolute time in the same month rather than advancing the clock.
  void At(int day, int hour, int minute = 0) {
    clock.SetUtcNow(kiln::DateTime(2024, 3, day, hour, minute, 0, kiln::DateTimeKind::Utc));
  }
};

// IsAvailable is more than a query: asked at a sufficient level with no cycle running, it starts
// one. ActiveTime gives the end of the window in local time, and MinValue while no cycle has
// begun.
TEST_F(PiggyBankCycleTest, ACycleRunsItsWindowThenPausesAndTheNextStartsAtThePauseEnd) {
  EXPECT_FALSE(Piggy().IsAvailable(4));  // below the unlock level nothing starts
  EXPECT_EQ(PiggyBankGameEventSettings::ActiveTime(), kiln::DateTime::MinValue());
  EXPECT_TRUE(Piggy().IsAvailable(5));  // day 1, 10:00: started
  // day, hour, minute, available
  struct Row { int day, hour, minute; bool available; };
  // Each pair of rows sits on either side of a limit. The window excludes its last instant, so
  // 9:59 on day 2 is available and 10:00 is not; the pause ends exactly at 10:00 on day 4. Keep
  // the rows in time order, because the last one starts the next cycle.
  const Row rows[] = {{2, 9, 59, true}, {2, 10, 0, false}, {3, 12, 0, false}, {4, 9, 59, false}, {4, 10, 0, true}};
  for (const Row& row : rows) {
    At(row.day, row.hour, row.minute);
    // Level 30 is well above the unlock level, so the time alone decides the answer.
    EXPECT_EQ(Piggy().IsAvailable(30), row.available) << row.day << " " << row.hour << ":" << row.minute;
  }
  // The cycle begun at 10:00 on day 4 runs to 10:00 on day 5.
  EXPECT_EQ(PiggyBankGameEventSettings::ActiveTime(), kiln::DateTime(2024, 3, 5, 10, 0, 0, kiln::DateTimeKind::Utc).ToLocalTime());
}

TEST_F(PiggyBankCycleTest, ANewCycleFreezesItsValuesClampsTheCoinsToItsMaximumAndKeepsThem) {
  // Freezes the values from Configure, before the settings are changed below.
  Piggy().ResetPiggyBankTime(kiln::DateTime::Now());
  auto& inventory = PlayerInventory::Instance();
  // 1200 lies between the new maximum of 1000 and the frozen 1500, so the count would drop if the
  // running cycle followed the live settings.
  inventory.PiggyBankCoinsCount(1200);
  Piggy().MaxCoinsAmount = 1000;
  Piggy().CoinsRewardByLevel = 80;
  Piggy().PaymentItem = Bundle("piggy_b", "$4.99");
  // The running cycle keeps what it froze.
  EXPECT_EQ(Piggy().MaxCoins(), 1500);
  EXPECT_EQ(Piggy().CoinsRewardByLevelOfActivatedConfig(), 50);
  EXPECT_EQ(Piggy().PaymentItemOfActivatedConfig().Id, "piggy_a");
  EXPECT_EQ(inventory.PiggyBankCoinsCount(), 1200);

  // The second reset freezes the changed settings and cuts the saved coins from 1200 to the new
  // maximum of 1000.
  Piggy().ResetPiggyBankTime(kiln::DateTime::Now());
  EXPECT_EQ(Piggy().MaxCoins(), 1000);
  EXPECT_EQ(inventory.PiggyBankCoinsCount(), 1000);
  EXPECT_EQ(Piggy().CoinsRewardByLevelOfActivatedConfig(), 80);
  EXPECT_EQ(Piggy().PaymentItemOfActivatedConfig().Id, "piggy_b");
  // The setter holds to the frozen maximum as well: 5000 is stored as 1000.
  inventory.PiggyBankCoinsCount(5000);
  EXPECT_EQ(inventory.PiggyBankCoinsCount(), 1000);
}

// Each layer breaks one rule: a maximum of zero, a minimum of 900 above a maximum of 800, and a
// bundle without an id.
TEST_F(PiggyBankCycleTest, ALayerThatCannotRunAPiggyBankFallsBackToTheBuiltInOne) {
  const char* broken[] = {R"({"MaxCoinsAmount": 0})", R"({"MinCoinsAmount": 900, "MaxCoinsAmount": 800})",
                          R"({"PaymentItem": {"Id": ""}})"};
  for (const char* json : broken) {
    // Written anew in each round, because Update deletes a layer it refuses.
    RemoteConfigUtils::SaveFile("rl_event_piggy_bank_settings", json);
    Piggy().Update();
    EXPECT_FALSE(RemoteConfigUtils::HasFile("rl_event_piggy_bank_settings")) << json;
    // The checks test the rules and not exact numbers, so the built-in values can change without
    // touching this test.
    EXPECT_GT(Piggy().MaxCoinsAmount, 0) << json;
    EXPECT_LE(Piggy().MinCoinsAmount, Piggy().MaxCoinsAmount) << json;
    EXPECT_FALSE(Piggy().PaymentItem.Id.empty()) << json;
  }
}

class PiggyBankDialogTest : public dialogs_testing::DialogsTest {
 protected:
  // The order matters: the reset freezes what Configure has just set, so every test here begins
  // inside a fresh cycle with piggy_a at $1.99. The request list is reached statically and is
  // emptied so that requests from an earlier test are not counted.
  void SetUp() override {
    DialogsTest::SetUp();
    Configure();
    PurchasesHelper::Requests().clear();
    Piggy().ResetPiggyBankTime(kiln::DateTime::Now());
  }
  // Drops the settings instance so that the values set here do not reach the next test. The
  // dialogs are torn down first, while the settings still exist.
  void TearDown() override {
    DialogsTest::TearDown();
    Corvane::Models::Data::Settings::GameSettings::ReleaseInstance();
  }
  // The coins are set first, so the dialog opens with its final state, and the one-second run lets
  // the opening finish. The result can be null, which callers check before using it.
  PiggyBankDialogController* Open(int coins) {
    PlayerInventory::Instance().PiggyBankCoinsCount(coins);
    auto* dialog = manager->ShowPiggyBankDialog();
    RunFor(1.0f);
    return dialog;
  }
  static std::string Key(const kiln::Ref<Extensions::Localization::LocalizedComponent>& label) {
    return label.Get() ? label.Get()->key : "<none>";
  }
  static bool Shown(const kiln::Ref<kiln::GameObject>& object) { return object.Get() && object.Get()->ActiveSelf(); }
};

TEST_F(PiggyBankDialogTest, TheMessageAndButtonsFollowTheFill) {
  // coins, message key, open key
  struct Row { int coins; const char* message; const char* open; };
  // The rows stand at the edges of the frozen limits: 499 is still empty, 500 is the first amount
  // that can be opened, 1499 is not yet full and 1500 is.
  const Row rows[] = {{0, "Dialog.PiggyBank.Message_Empty", "Dialog.PiggyBank.Open.Empty"},
                      {499, "Dialog.PiggyBank.Message_Empty", "Dialog.PiggyBank.Open.Empty"},
                      {500, "Dialog.PiggyBank.Message_Available", "Dialog.PiggyBank.Open"},
                      {1499, "Dialog.PiggyBank.Message_Available", "Dialog.PiggyBank.Open"},
                      {1500, "Dialog.PiggyBank.Message_Full", "Dialog.PiggyBank.Open"}};
  auto* dialog = Open(0);
  ASSERT_NE(dialog, nullptr);
  for (const Row& row : rows) {
    PlayerInventory::Instance().PiggyBankCoinsCount(row.coins);  // the open dialog follows the change
    EXPECT_EQ(Key(dialog->messageText), row.message) << row.coins;
    EXPECT_EQ(Key(dialog->openButtonText), row.open) << row.coins;
    // A cycle paid by price keeps this button even when empty; below the minimum it only closes
    // the dialog.
    EXPECT_TRUE(Shown(dialog->confirmButton)) << row.coins;
    EXPECT_EQ(dialog->coinsAmountText->GetText(), std::to_string(row.coins));
  }
  EXPECT_EQ(dialog->openButtonText->formatParams, std::vector<std::string>{"$1.99"});
}

TEST_F(PiggyBankDialogTest, AnAdPaidCycleShowsTheRewardedButtonFromTheMinimumOn) {
  Piggy().PaymentItem = Bundle("piggy_ad", "", 2);
  // SetUp has already frozen piggy_a, so a new cycle is needed for the ad-paid bundle to take
  // effect.
  Piggy().ResetPiggyBankTime(kiln::DateTime::Now());
  auto* dialog = Open(100);
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(Shown(dialog->confirmButton));
  EXPECT_FALSE(dialog->shopRewardedButton->GetGameObject().ActiveSelf());
  // 600 passes the minimum of 500 while the dialog is open, and the rewarded button takes the
  // place of the confirm button.
  PlayerInventory::Instance().PiggyBankCoinsCount(600);
  EXPECT_FALSE(Shown(dialog->confirmButton));
  EXPECT_TRUE(dialog->shopRewardedButton->GetGameObject().ActiveSelf());
  EXPECT_EQ(dialog->shopRewardedButton->Bundle()->Id, "piggy_ad");
}

TEST_F(PiggyBankDialogTest, APurchaseBuysTheCyclesBundleWhosePriceIsShownAndEmptiesThePiggyIntoTheCoins) {
  Piggy().PaymentItem = Bundle("piggy_b", "$9.99");  // configured after the cycle froze piggy_a
  const int coins = PlayerInventory::Instance().CoinsCount();
  auto* dialog = Open(800);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->openButtonText->formatParams, std::vector<std::string>{"$1.99"});
  // Only files a request. Nothing is granted until the store answers, which the test plays by hand
  // below.
  dialog->OnBuy();
  ASSERT_EQ(PurchasesHelper::Requests().size(), 1u);
  // A copy, so it stays valid whatever happens to the request list afterwards.
  const auto request = PurchasesHelper::Requests().back();
  EXPECT_EQ(request.Bundle.Id, "piggy_a");
  // A failed purchase leaves everything as it was.
  request.Callback.BeforeAwardingCallback(false);
  EXPECT_TRUE(dialog->IsDialogOpen());
  EXPECT_EQ(PlayerInventory::Instance().PiggyBankCoinsCount(), 800);
  // The store delivers.
  PurchasesHelper::SuccessBuy(request.Bundle, request.Callback, false);
  EXPECT_FALSE(dialog->IsDialogOpen());
  EXPECT_EQ(PlayerInventory::Instance().PiggyBankCoinsCount(), 0);
  // The 800 coins move from the piggy to the player, on top of the balance read at the start.
  EXPECT_EQ(PlayerInventory::Instance().CoinsCount(), coins + 800);
}

TEST_F(PiggyBankDialogTest, BelowTheMinimumTheButtonOnlyClosesAndAFailedAdChangesNothing) {
  auto* dialog = Open(300);
  ASSERT_NE(dialog, nullptr);
  // The first argument tells whether the ad succeeded. This comes before OnBuy, since that call
  // closes the dialog.
  dialog->RewardCallback(false, true);
  EXPECT_TRUE(dialog->IsDialogOpen());
  EXPECT_EQ(PlayerInventory::Instance().PiggyBankCoinsCount(), 300);
  // 300 is below the minimum of 500, so no request is made and the coins stay in the piggy.
  dialog->OnBuy();
  EXPECT_TRUE(PurchasesHelper::Requests().empty());
  EXPECT_FALSE(dialog->IsDialogOpen());
  EXPECT_EQ(PlayerInventory::Instance().PiggyBankCoinsCount(), 300);
}

TEST_F(PiggyBankDialogTest, AnAdOpeningGrantsTheFrozenBundleOnce) {
  const int coins = PlayerInventory::Instance().CoinsCount();
  auto* dialog = Open(700);
  ASSERT_NE(dialog, nullptr);
  // The ad path grants directly, with no purchase request. The exact sum below would also catch a
  // double grant, which would add 1400.
  dialog->RewardCallback(true, true);
  EXPECT_FALSE(dialog->IsDialogOpen());
  EXPECT_EQ(PlayerInventory::Instance().PiggyBankCoinsCount(), 0);
  EXPECT_EQ(PlayerInventory::Instance().CoinsCount(), coins + 700);
}

TEST_F(PiggyBankDialogTest, TheDialogClosesWhenTheActiveWindowEnds) {
  auto* dialog = Open(100);
  ASSERT_NE(dialog, nullptr);
  // The cycle began in SetUp, so 24 hours reach the exact end of its window. The frames run
  // afterwards give the open dialog the chance to notice.
  clock.Advance(kiln::TimeSpan::FromHours(24));
  RunFor(1.0f);
  EXPECT_FALSE(dialog->IsDialogOpen());
}

}  // namespace
