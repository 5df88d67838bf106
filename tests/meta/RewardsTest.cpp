/*
 * Checks that reward items reach the inventory and the analytics exactly once, whichever way the
 * player gets them. The star box tests drive one dialog through opening, unlocking its locked item
 * by ad or purchase, and collecting. Purchases are only recorded as requests, so the tests call
 * the stored callbacks themselves and choose when a purchase ends. The analytics log grows
 * throughout, so a test notes its length first and looks only at the entries added later.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "commerce/store/PurchasesHelper.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "engine/ui/RichTextLabel.h"
#include "shell/ui/CoinsView.h"
#include "meta/rewards/ReceiveItemsDialogController.h"
#include "meta/rewards/RewardDialogController.h"
#include "shell/dialogs/DialogsFixture.h"

namespace {

using Corvane::Dialogs::ReceiveItemsDialogController;
using Corvane::Dialogs::ReceiveItemsDialogType;
using Corvane::Models::PlayerItem;
using Corvane::Models::Data::PlayerInventory;
using Corvane::Modules::Analytics::AnalyticsController;
using Corvane::Modules::Purchases::PurchasesHelper;
using Corvane::Modules::Rewards::ReceiveItemInfo;
using State = ReceiveItemsDialogController::DialogState;

// Keeps only the reports of gained resources, so other tracked operations don't disturb the
// counts. The starting index comes from Tracked(), taken before the step under test.
std::vector<AnalyticsController::TrackedEvent> SourcesSince(size_t from) {
  std::vector<AnalyticsController::TrackedEvent> out;
  const auto& tracked = AnalyticsController::Instance()->TrackedEvents();
  for (size_t i = from; i < tracked.size(); ++i)
    if (tracked[i].Operation == "TrackResourceSource") out.push_back(tracked[i]);
  return out;
}
size_t Tracked() { return AnalyticsController::Instance()->TrackedEvents().size(); }

class RewardsTest : public dialogs_testing::DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // The request list is static and survives a test, while the tests read its first entry as
    // their own.
    PurchasesHelper::Requests().clear();
  }
  PlayerInventory& Inventory() { return PlayerInventory::Instance(); }
};

TEST_F(RewardsTest, StoringAnItemFollowsItsKind) {
  auto& roulette = Corvane::Models::Data::Settings::GameSettings::Instance().ZavaruZuvudSettings;
  const int coins = Inventory().CoinsCount();
  const int spins = roulette.SpinsCount();
  const int rockets = Inventory().HintCount(PlayerItem::Rocket);
  size_t from = Tracked();

  ReceiveItemInfo(PlayerItem::Quote, 1, false).StoreItemToInventory(AnalyticsController::ResourceId::Prediction, true);
  EXPECT_TRUE(SourcesSince(from).empty());

  // Each item adds one spin to the roulette counter. A spin is not reported as a resource gain,
  // and neither is the quote above.
  for (int i = 0; i < 3; ++i)
    ReceiveItemInfo(PlayerItem::VevovaDivoz, 1, false).StoreItemToInventory(AnalyticsController::ResourceId::Quest, true);
  EXPECT_EQ(roulette.SpinsCount(), spins + 3);
  EXPECT_TRUE(SourcesSince(from).empty());

  ReceiveItemInfo(PlayerItem::Coins, 50, false).StoreItemToInventory(AnalyticsController::ResourceId::StarBox, true);
  EXPECT_EQ(Inventory().CoinsCount(), coins + 50);
  ReceiveItemInfo(PlayerItem::Rocket, 2, false).StoreItemToInventory(AnalyticsController::ResourceId::StarBox, false);
  EXPECT_EQ(Inventory().HintCount(PlayerItem::Rocket), rockets + 2);
  // Counted from before the first item, so exactly two entries prove that just the coins and the
  // rockets were reported, with the last argument both true and false.
  auto sources = SourcesSince(from);
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_EQ(sources[0].Value, "Coins 50 Reward StarBox");
  EXPECT_EQ(sources[1].Value, "Rocket 2 Reward StarBox");
}

// Opens a star box holding 30 Coins, one Wand and two Lightning, of which only the Lightning is
// locked. The counts are noted before the dialog exists, so the tests can compare against them.
class StarBoxDialogTest : public RewardsTest {
 protected:
  void SetUp() override {
    RewardsTest::SetUp();
    bundle.Id = "star_box_unlock";
    bundle.DescriptionPayment.CurrentPayment = {"com.runeleaf.starbox", "0.99", "Consumable"};
    bundle.Containers = {{"Coins", 999}};  // the settings' own contents are not what is sold
    counter = kiln::GameObject::Create("Coins")->AddComponent<Corvane::Views::UI::CoinsView>();
    counter->coinsCountText = kiln::GameObject::Create("Count", &counter->GetTransform())->AddComponent<kiln::RichTextLabel>();
    // Fills the label with the count before the reward, which lets a test see later that no update
    // reached it.
    counter->UpdateCoinsCount();
    coins = Inventory().CoinsCount();
    wands = Inventory().HintCount(PlayerItem::Wand);
    kLightning = Inventory().HintCount(PlayerItem::Lightning);
    dialog = manager->ShowReceiveItemsDialog(nullptr, ReceiveItemsDialogType::StarsBox,
                                             {{PlayerItem::Coins, 30, false},
                                              {PlayerItem::Wand, 1, false},
                                              {PlayerItem::Lightning, 2, true}},
                                             &bundle);
    ASSERT_NE(dialog, nullptr);
    // The subscription is kept in a member so that it lasts for the whole test and not just for
    // SetUp.
    received_ = dialog->ItemsReceived.Add([this] { ++received; });
    RunFor(1.0f);
  }
  // Taps once and waits out the opening animation. A failed ASSERT in here ends only this helper
  // and not the calling test.
  void Open() {
    ASSERT_EQ(dialog->State(), State::ReadyForOpen);
    dialog->OnClick();
    RunFor(1.5f);
    ASSERT_EQ(dialog->State(), State::Opened);
  }

  Corvane::Modules::Shop::StoreBundleItem bundle;
  Corvane::Views::UI::CoinsView* counter = nullptr;
  ReceiveItemsDialogController* dialog = nullptr;
  int coins = 0, wands = 0, kLightning = 0, received = 0;
  kiln::Subscription received_;
};

TEST_F(StarBoxDialogTest, TheOpenTapStoresTheUnlockedItemsSilentlyAndRaisesItemsReceivedOnce) {
  dialog->OnClick();
  dialog->OnClick();  // taps while it opens do nothing
  // No frame has run since the taps, so the items are stored by the tap itself and not at the end
  // of the animation.
  EXPECT_EQ(Inventory().CoinsCount(), coins + 30);
  EXPECT_EQ(Inventory().HintCount(PlayerItem::Wand), wands + 1);
  // The locked item is left out until an ad or a purchase releases it.
  EXPECT_EQ(Inventory().HintCount(PlayerItem::Lightning), kLightning);
  EXPECT_EQ(received, 1);
  // No coin-change event: the counter still shows the old count.
  EXPECT_EQ(counter->coinsCountText->GetText(), std::to_string(coins));
  RunFor(1.5f);
  EXPECT_EQ(dialog->State(), State::Opened);
  EXPECT_EQ(dialog->ItemViews().size(), 3u);
  EXPECT_EQ(received, 1);
}

TEST_F(StarBoxDialogTest, TheOfferedBundleHoldsExactlyTheLockedItem) {
  ASSERT_TRUE(dialog->PurchaseInformation().has_value());
  const auto& containers = dialog->PurchaseInformation()->Containers;
  ASSERT_EQ(containers.size(), 1u);
  EXPECT_EQ(containers[0].Type, "Lightning");
  EXPECT_EQ(containers[0].Amount, 2);
  // The dialog puts the locked item into its own copy; the caller's bundle still holds its 999
  // Coins.
  EXPECT_EQ(bundle.Containers.size(), 1u);
  EXPECT_EQ(bundle.Containers[0].Amount, 999);
  // Bought with money: the purchase button offers it with its price, not the ad button.
  EXPECT_TRUE(dialog->NeedPurchaseButton());
  EXPECT_EQ(dialog->purchaseButtonText->GetText(), "Dialog.ReceiveItems.Button.Iap\n0.99");
}

TEST_F(StarBoxDialogTest, TheButtonsFollowTheStates) {
  EXPECT_TRUE(dialog->openButton->ActiveSelf());
  EXPECT_FALSE(dialog->closeButton->ActiveSelf());
  Open();
  EXPECT_FALSE(dialog->openButton->ActiveSelf());
  EXPECT_TRUE(dialog->closeButton->ActiveSelf());
  EXPECT_TRUE(dialog->purchaseButton->ActiveSelf());
  EXPECT_FALSE(dialog->rewardedButton->ActiveSelf());
  // A successful ad leaves nothing to sell, so the purchase button has to go.
  dialog->RewardCallback(true, true);
  EXPECT_FALSE(dialog->purchaseButton->ActiveSelf());
}

TEST_F(StarBoxDialogTest, AnAdSuccessUnlocksOnceAndAPurchaseAfterItGrantsNothingMore) {
  Open();
  dialog->RewardCallback(true, true);
  EXPECT_EQ(Inventory().HintCount(PlayerItem::Lightning), kLightning + 2);
  EXPECT_TRUE(dialog->BonusProcessed());
  // The repeated ad success must not add another two; BonusProcessed() is already true.
  dialog->RewardCallback(true, true);
  dialog->OnBonusBuy();
  ASSERT_EQ(PurchasesHelper::Requests().size(), 1u);
  EXPECT_EQ(PurchasesHelper::Requests()[0].Bundle.Containers.size(), 1u);
  // The purchase can still be requested, and the dialog adds nothing when it succeeds, so the
  // count stays at two more than at the start.
  PurchasesHelper::Requests()[0].Callback.BeforeAwardingCallback(true);
  EXPECT_EQ(Inventory().HintCount(PlayerItem::Lightning), kLightning + 2);
}

TEST_F(StarBoxDialogTest, APurchaseSuccessUnlocksWithoutStoringAndOnlyOnce) {
  Open();
  const size_t from = Tracked();
  dialog->OnBonusBuy();
  ASSERT_EQ(PurchasesHelper::Requests().size(), 1u);
  auto callback = PurchasesHelper::Requests()[0].Callback;
  callback.BeforeAwardingCallback(true);
  // The purchase grants the contents itself; the dialog only reveals them.
  EXPECT_EQ(Inventory().HintCount(PlayerItem::Lightning), kLightning);
  EXPECT_TRUE(dialog->BonusProcessed());
  EXPECT_FALSE(dialog->ReceiveItems()[2].IsLocked);
  // An ad success after the purchase would store the item a second time, so it has to be ignored.
  dialog->RewardCallback(true, true);
  EXPECT_EQ(Inventory().HintCount(PlayerItem::Lightning), kLightning);
  EXPECT_TRUE(SourcesSince(from).empty());
  callback.AfterAwardingCallback(true, kiln::Sequence{});
}

TEST_F(StarBoxDialogTest, CollectingWithTheItemStillLockedDropsItAndCloses) {
  Open();
  // The second tap collects. With the item still locked the dialog goes to Locked and closes
  // without storing it.
  dialog->OnClick();
  EXPECT_EQ(dialog->State(), State::Locked);
  RunFor(3.0f);
  EXPECT_FALSE(manager->HasActiveDialog());
  EXPECT_EQ(Inventory().HintCount(PlayerItem::Lightning), kLightning);
  // Raised when the box was opened and not again on closing.
  EXPECT_EQ(received, 1);
}

TEST_F(StarBoxDialogTest, APurchaseEndingAfterTheDialogClosedUnlocksNothingInIt) {
  Open();
  dialog->OnBonusBuy();
  dialog->OnClick();
  RunFor(3.0f);
  // The purchase finishes when the dialog is already gone, so its success must not mark the bonus
  // as processed there.
  PurchasesHelper::Requests()[0].Callback.BeforeAwardingCallback(true);
  EXPECT_FALSE(dialog->BonusProcessed());
}

TEST_F(RewardsTest, TheCoinRewardIsReportedAsTheExtraCoinsOfferAndGrantedOncePerOpening) {
  const int coins = Inventory().CoinsCount();
  int closed = 0;
  auto* dialog = manager->ShowRewardDialog(40, [&] { ++closed; });
  ASSERT_NE(dialog, nullptr);
  RunFor(1.0f);
  // Taken after the dialog has opened, so the one report found below must come from closing it.
  const size_t from = Tracked();
  dialog->CloseDialog();
  // The second call comes before the first close has finished, and must neither pay another 40
  // Coins nor run the callback again.
  dialog->CloseDialog();
  RunFor(1.0f);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Inventory().CoinsCount(), coins + 40);
  auto sources = SourcesSince(from);
  ASSERT_EQ(sources.size(), 1u);
  EXPECT_EQ(sources[0].Value, "Coins 40 Reward ExtraCoinsOffer");
}

}  // namespace
