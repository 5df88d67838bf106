/*
 * Takes the daily bonus from its settings through the dialog to the main-menu sticker. A page
 * holds cards that must be claimed in order; the inventory stores the index of the last claimed
 * card, the time that starts the cooldown and whether a fresh page was drawn, and both dialog and
 * sticker read these. Payments are played by the tests: purchase requests are recorded and
 * answered by calling their callbacks, and ads come from local, silent or throwing providers. The
 * fixture resets the shared settings, purchase list and network state before each test, and time
 * moves only as a test advances it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "analytics/AnalyticsHelper.h"
#include "commerce/ads/AdsManager.h"
#include "commerce/store/PurchasesHelper.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "meta/dailybonus/DailyBonusDialogController.h"
#include "meta/dailybonus/DailyBonusStickerView.h"
#include "meta/dailylevel/DailyLevelOpenChestDialogController.h"
#include "sdk/ads/LocalRewardedProvider.h"
#include "shell/TimerController.h"
#include "shell/audio/AudioController.h"
#include "shell/dialogs/DialogsFixture.h"
#include "shell/dialogs/NotificationDialogController.h"

namespace {

using Corvane::Dialogs::DailyBonusDialogController;
using Corvane::Dialogs::DailyLevelOpenChestDialogController;
using Corvane::Models::PlayerItem;
using Corvane::Models::Data::PlayerInventory;
using Corvane::Models::Data::Settings::DailyBonus::DailyBonusSettings;
using Corvane::Modules::DailyBonus::DailyBonusGroup;
using Corvane::Modules::DailyBonus::DailyBonusItem;
using Corvane::Modules::Purchases::PurchasesHelper;
using Corvane::Views::DailyBonus::DailyBonusDialogView;
using Corvane::Views::MainScreen::MainMenu::DailyBonusStickerView;

// One hour in seconds, which the sticker shows as 01:00:00.
constexpr int kCooldown = 3600;

// What a card shows and what it grants are separate: viewType and viewAmount fill the picture,
// rewards the payout. Types are given as text, as in the settings' JSON, and are parsed when asked
// for.
DailyBonusItem Card(const char* type, const char* viewType, int viewAmount,
                    std::vector<Corvane::Modules::DailyBonus::DailyBonusReward> rewards) {
  DailyBonusItem card;
  card.Type = type;
  card.View = {viewAmount, viewType};
  card.Rewards = std::move(rewards);
  return card;
}

// Four cards: free coins, an ad-paid lightning, a purchased chest whose bundle has
// contents of its own, and a free chest.
DailyBonusGroup TestPage() {
  // The position in the page is the card's index everywhere below: 0 free coins, 1 the ad, 2 the
  // purchase, 3 the free chest.
  DailyBonusGroup page;
  page.Items.push_back(Card("Free", "Coins", 10, {{10, "Coins"}}));
  page.Items.push_back(Card("Rewarded", "Lightning", 1, {{1, "Lightning"}}));
  // The tests count 100 coins and two rockets from this card.
  DailyBonusItem bought = Card("Inapp", "Chest", 0, {{100, "Coins"}, {2, "Rocket"}, {5, "None"}});
  bought.PaymentItem.Id = "daily_chest";
  bought.PaymentItem.DescriptionPayment.CurrentPayment = {"com.test.daily_chest", "$1.99", "Consumable"};
  // If the bundle's own contents were granted as well, 999 extra coins would show next to the
  // card's 100.
  bought.PaymentItem.Containers = {{"Coins", 999}};
  page.Items.push_back(bought);
  page.Items.push_back(Card("Free", "Chest", 0, {{1, "Wand"}, {5, "Coins"}}));
  return page;
}

// Never answers.
class SilentProvider : public ::Ads::IRewardedProvider {
 public:
  bool IsLoaded() const override { return true; }
  // The callback is kept but not called, so the claim stays pending until the dialog's own timeout
  // ends it.
  void Show(::Ads::IAdPlacement*, std::function<void(bool)> onFinished) override { pending = std::move(onFinished); }
  std::function<void(bool)> pending;
};

class ThrowingProvider : public ::Ads::IRewardedProvider {
 public:
  // Reports an ad as loaded, so the claim gets as far as Show and meets the exception there.
  bool IsLoaded() const override { return true; }
  void Show(::Ads::IAdPlacement*, std::function<void(bool)>) override { throw std::runtime_error("mediation down"); }
};

// The purchase's click sound plays inside the purchase call: throwing there stands in
// for a store that throws when asked to buy.
class ThrowingSound : public Corvane::Audio::BaseAudioActionController {
 public:
  // Static, so the throw can be switched on and off without holding the sound object. It outlives
  // a test, so whoever arms it has to disarm it again.
  static inline bool armed = false;
  void Play(int) override {
    if (armed) throw std::runtime_error("store unavailable");
  }
};

class DailyBonusTest : public dialogs_testing::DialogsTest {
 protected:
  // The base set-up comes first, as the settings and managers used here need its scene. The
  // request list and the network state are static and would otherwise carry over from an earlier
  // test.
  void SetUp() override {
    DialogsTest::SetUp();
    PurchasesHelper::Requests().clear();
    kiln::Application::SetInternetReachability(kiln::NetworkReachability::ReachableViaLocalAreaNetwork);
    auto& settings = Settings();
    // With both limits at 0 the bonus is open from the start; the sticker test raises the level
    // later to see it locked.
    settings.MinUnlockedLevel = 0;
    settings.StartSession = 0;
    settings.Cooldown = kCooldown;
    settings.ShowAllRewards = true;
    settings.Positions = {TestPage()};
    ads()->SetRewarded(local);
  }

  static DailyBonusSettings& Settings() {
    return Corvane::Models::Data::Settings::GameSettings::Instance().DailyBonusSettings;
  }
  static PlayerInventory& Inventory() { return PlayerInventory::Instance(); }
  static Corvane::Modules::Ads::AdsManager* ads() { return Corvane::Modules::Ads::AdsManager::Instance(); }

  // The placement text ends up in the analytics event of a claim. The wait lets the dialog finish
  // opening, so taps are not made in the middle of its animation.
  DailyBonusDialogController* Open() {
    dialog = manager->ShowDailyBonusDialog("test_placement");
    RunFor(1.5f);
    return dialog;
  }
  // Calls the click handler directly with empty event data, so no touch has to be simulated.
  void Tap(int card) { dialog->OnItemClick(dialog->view->items[card].Get(), {}); }
  // Claims up to `last` by the stored index, as an earlier session would have.
  static void Claimed(int last) {
    // The index is that of the last claimed card, so Claimed(1) makes card 2 the next one and -1
    // means that no card was claimed. The generated flag is cleared just as a real first claim
    // clears it.
    Inventory().DailyBonusItemIndex(last);
    if (last >= 0) Inventory().DailyBonusLastTime(kiln::DateTime::Now());
    Inventory().IsDailyBonusPageGenerated(false);
  }
  // A toast keeps one label for each notification type, so the text is read from the type now
  // selected. Without a toast or a label the result is an empty string.
  std::string LastToast() {
    auto* toast = kiln::FindObjectOfType<Corvane::Dialogs::NotificationDialogController>();
    if (!toast) return "";
    auto* label = toast->messages[toast->SelectedNotificationType()].Get();
    return label ? label->GetText() : "";
  }
  static std::string Text(const char* key) { return DailyBonusDialogView::Localized(key); }
  // Runs one timer update by hand, for use after the clock was advanced; the frame after it lets
  // the listeners finish.
  void TickTimers() {
    Corvane::Modules::Timer::TimerController::Instance()->UpdateTimer();
    Frames(1);
  }

  // New for every test. The failure cases replace it, since a provider told to fail or to be
  // unloaded would spoil the retry.
  std::shared_ptr<::Ads::LocalRewardedProvider> local = std::make_shared<::Ads::LocalRewardedProvider>();
  DailyBonusDialogController* dialog = nullptr;
};

// Settings are taken over as a whole or not at all: a layer that lacks a non-empty array of pages
// must not change even the cooldown.
TEST(DailyBonusSettingsTest, SettingsWithoutPagesDoNotApply) {
  // JSON -> applies (false: the object keeps its values)
  struct Case {
    const char* json;
    bool applies;
  } cases[] = {
      {R"({"Cooldown": 5})", false},
      {R"({"Cooldown": 5, "Positions": []})", false},
      {R"({"Cooldown": 5, "Positions": {}})", false},
      {R"({"Cooldown": 5, "Positions": [{"Items": [{"Type": "Free"}]}]})", true},
  };
  for (const Case& c : cases) {
    DailyBonusSettings settings;
    settings.Cooldown = 1;
    settings.Positions = {TestPage()};
    EXPECT_EQ(settings.ApplyJson(c.json), c.applies) << c.json;
    EXPECT_EQ(settings.Cooldown, c.applies ? 5 : 1) << c.json;
    // One page either way: the one set above when the layer is refused, or the single page of the
    // JSON when it applies.
    EXPECT_EQ(settings.Positions.size(), 1u) << c.json;
  }
}

// An unknown name is not an error but gives None, so settings with a newer type still load.
TEST(DailyBonusSettingsTest, TypesParseByMemberNameAndUnknownOnesAreNone) {
  using Corvane::Modules::DailyBonus::DailyBonusRewardType;
  using Corvane::Modules::DailyBonus::DailyBonusType;
  EXPECT_EQ(Card("Inapp", "Chest", 0, {}).BonusType(), DailyBonusType::Inapp);
  EXPECT_EQ(Card("Paid", "Chest", 0, {}).BonusType(), DailyBonusType::None);
  EXPECT_EQ(Card("Free", "Firefly", 1, {}).View.RewardType(), DailyBonusRewardType::Firefly);
  EXPECT_EQ(Card("Free", "Gems", 1, {}).View.RewardType(), DailyBonusRewardType::None);
  EXPECT_EQ(Corvane::Modules::DailyBonus::DailyBonusReward::ToPlayerItem(DailyBonusRewardType::VevovaDivoz),
            PlayerItem::VevovaDivoz);
  // A chest is a container and not an item the player can own, so the conversion throws.
  EXPECT_THROW(Corvane::Modules::DailyBonus::DailyBonusReward::ToPlayerItem(DailyBonusRewardType::Chest),
               std::logic_error);
}

// Works on a settings object of its own, filled by Update, and not on the shared one that the
// fixture has overwritten.
TEST_F(DailyBonusTest, TheBuiltInSettingsOfferPagesOfEveryKindOfCard) {
  DailyBonusSettings builtIn;
  builtIn.Update();
  // At least two pages are needed for a redraw to be able to differ.
  ASSERT_GE(builtIn.Positions.size(), 2u);
  EXPECT_GT(builtIn.Cooldown, 0);
  for (const auto& page : builtIn.Positions) {
    std::set<Corvane::Modules::DailyBonus::DailyBonusType> kinds;
    for (const auto& card : page.Items) {
      kinds.insert(card.BonusType());
      EXPECT_NE(card.View.RewardType(), Corvane::Modules::DailyBonus::DailyBonusRewardType::None);
      // A purchase card's bundle adds nothing to what the card grants.
      if (card.BonusType() == Corvane::Modules::DailyBonus::DailyBonusType::Inapp) {
        EXPECT_TRUE(card.PaymentItem.ItsPurchase());
        EXPECT_TRUE(card.PaymentItem.Containers.empty());
      }
    }
    // Six cards on each page, with three different types among them.
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(page.Items.size(), 6u);
  }
}

// Drawing at random from three pages would get through 30 draws without a repeat only about five
// times in a million, so the loop shows that the previous page is excluded.
TEST_F(DailyBonusTest, ARedrawDiffersFromThePreviousPageUnlessThereIsOnlyOne) {
  Settings().Positions = {TestPage(), TestPage(), TestPage()};
  int previous = Inventory().DailyBonusPageIndex();
  for (int i = 0; i < 30; ++i) {
    ASSERT_TRUE(Settings().GeneratePage());
    EXPECT_NE(Inventory().DailyBonusPageIndex(), previous);
    previous = Inventory().DailyBonusPageIndex();
  }
  // A redraw also resets the progress: no card claimed, no cooldown started, and the page marked
  // as freshly drawn.
  EXPECT_EQ(Inventory().DailyBonusItemIndex(), -1);
  EXPECT_TRUE(Inventory().IsDailyBonusPageGenerated());
  EXPECT_EQ(Inventory().DailyBonusLastTime(), kiln::DateTime::MinValue());

  // With one page, excluding the previous one would leave nothing to draw, so the same page comes
  // again.
  Settings().Positions = {TestPage()};
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Settings().GeneratePage());
    EXPECT_EQ(Inventory().DailyBonusPageIndex(), 0);
  }
  // Without pages the draw fails and leaves the stored page index as it was.
  Settings().Positions.clear();
  EXPECT_FALSE(Settings().GeneratePage());
  EXPECT_EQ(Inventory().DailyBonusPageIndex(), 0);
}

// The first configured page and the player's own page give one id each. The second page gives
// none: its purchase card has no id, and an id on a free card does not count. Repeated ids are
// kept in the list.
TEST_F(DailyBonusTest, ThePurchaseCardsBundlesAreListedAmongAllBundles) {
  DailyBonusGroup unpaid = TestPage();
  unpaid.Items[2].PaymentItem.Id.clear();  // a purchase card without a bundle lists nothing
  unpaid.Items[0].PaymentItem.Id = "not_a_purchase";
  Settings().Positions = {TestPage(), unpaid};
  Inventory().DailyBonusPage(TestPage());
  std::vector<std::string> ids;
  for (const auto& bundle : PurchasesHelper::GetAllBundleItems()) ids.push_back(bundle.Id);
  // Every configured page, then the player's own page.
  EXPECT_EQ(ids, (std::vector<std::string>{"daily_chest", "daily_chest"}));
}

// Nothing is claimed yet, so only card 0 can be taken. The refusal comes before any payment
// starts, which is why no purchase request is recorded.
TEST_F(DailyBonusTest, ACardOutOfOrderShowsTheLockedToastAndChangesNothing) {
  Open();
  const int coins = Inventory().CoinsCount();
  Tap(2);
  EXPECT_EQ(LastToast(), Text(DailyBonusDialogController::kLockedItemKey));
  EXPECT_FALSE(dialog->IsProcessed());
  EXPECT_EQ(Inventory().DailyBonusItemIndex(), -1);
  EXPECT_EQ(Inventory().CoinsCount(), coins);
  EXPECT_TRUE(PurchasesHelper::Requests().empty());
}

TEST_F(DailyBonusTest, TheFirstCardStartsTheCooldownAndTheNextIsClaimableAtOnce) {
  Open();
  // With no card claimed before, opening the dialog draws a page.
  EXPECT_TRUE(dialog->IsPageRegenerated());
  const int coins = Inventory().CoinsCount();
  const int lightning = Inventory().HintCount(PlayerItem::Lightning);
  // Asking for the instance creates the controller before the journal is emptied, so calls made at
  // its start are not mistaken for the claim's.
  Corvane::Modules::Analytics::AnalyticsController::Instance();
  LocalAnalytics::AnalyticsJournal::Current().Clear();
  Tap(0);
  EXPECT_EQ(Inventory().DailyBonusItemIndex(), 0);
  // The times can be compared exactly, as the clock stands still during the tap.
  EXPECT_EQ(Inventory().DailyBonusLastTime(), kiln::DateTime::Now());
  // The first claim clears the flag: from here on the page is in use and no longer a fresh draw.
  EXPECT_FALSE(Inventory().IsDailyBonusPageGenerated());
  EXPECT_EQ(Inventory().CoinsCount(), coins + 10);
  std::vector<kiln::Json> sent;
  for (const auto& call : LocalAnalytics::AnalyticsJournal::Current().Calls(LocalAnalytics::AnalyticsJournal::kAppMetrica))
    if (call.call == "ReportEvent" && call.name == "daily_bonus") sent.push_back(call.params);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["use_after"], "test_placement");
  EXPECT_EQ(sent[0]["category_type"], "free");
  EXPECT_EQ(sent[0]["reward_type"], "coins");
  RunFor(1.0f);
  EXPECT_FALSE(dialog->IsProcessed());
  // A text that starts with "[Dialog" would be a raw key left without a translation.
  EXPECT_EQ(dialog->view->labelHeader->GetText().find("[Dialog"), std::string::npos);

  Tap(1);  // the ad card: the local provider pays on the next frame
  RunFor(1.0f);
  EXPECT_EQ(Inventory().DailyBonusItemIndex(), 1);
  EXPECT_EQ(Inventory().HintCount(PlayerItem::Lightning), lightning + 1);
  // Still within the cooldown: the page stays, the time of its first card too.
  clock.Advance(kiln::TimeSpan::FromSeconds(kCooldown / 2));
  dialog->CloseDialog();
  RunFor(1.0f);
  Open();
  // 1800 of the 3600 seconds have passed, so reopening keeps the page and the progress made on it.
  EXPECT_FALSE(dialog->IsPageRegenerated());
  EXPECT_EQ(Inventory().DailyBonusItemIndex(), 1);
}

// The request is only recorded, so the test plays the store and answers it through the callback.
TEST_F(DailyBonusTest, APurchasedCardGrantsWhatItShowsExactlyOnce) {
  Claimed(1);
  Open();
  const int coins = Inventory().CoinsCount();
  const int rockets = Inventory().HintCount(PlayerItem::Rocket);
  Tap(2);
  ASSERT_EQ(PurchasesHelper::Requests().size(), 1u);
  const auto request = PurchasesHelper::Requests()[0];
  EXPECT_EQ(request.Bundle.Id, "daily_chest");
  // The bundle's own contents would come on top of the card's: it is bought without them.
  EXPECT_TRUE(request.Bundle.Containers.empty());
  // The card is granted by the callback that runs before the bundle's award; nothing is left for
  // the one after it.
  EXPECT_FALSE(request.Callback.AfterAwardingCallback);
  // A store may report the same purchase twice. The second answer must change nothing: 100 coins
  // are added, not 200.
  request.Callback.BeforeAwardingCallback(true);
  request.Callback.BeforeAwardingCallback(true);
  RunFor(1.0f);
  EXPECT_EQ(Inventory().CoinsCount(), coins + 100);
  EXPECT_EQ(Inventory().HintCount(PlayerItem::Rocket), rockets + 2);
  EXPECT_EQ(Inventory().DailyBonusItemIndex(), 2);
}

// Storing first means that a player who leaves while the chest is opening loses nothing. The chest
// then must not store again, or the rewards would be doubled.
TEST_F(DailyBonusTest, AChestCardStoresItsRewardsBeforeTheChestOpensAndTheChestStoresNothing) {
  Claimed(2);
  Open();
  const int coins = Inventory().CoinsCount();
  const int wands = Inventory().HintCount(PlayerItem::Wand);
  DailyLevelOpenChestDialogController* chest = nullptr;
  // The handler runs inside Tap, when the chest starts to open, so it sees the inventory at that
  // very moment. Dialogs of other kinds pass through it too and are ignored.
  subscriptions += manager->OnDialogOpenStart.Add([&](Corvane::Dialogs::BaseDialogController* d) {
    auto* opened = dynamic_cast<DailyLevelOpenChestDialogController*>(d);
    if (!opened) return;
    chest = opened;
    // Stored before the chest shows them.
    EXPECT_EQ(Inventory().CoinsCount(), coins + 5);
    EXPECT_EQ(Inventory().HintCount(PlayerItem::Wand), wands + 1);
  });
  Tap(3);
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->GetReceiveItemsDialogType(), Corvane::Dialogs::ReceiveItemsDialogType::DailyBonusChest);
  EXPECT_FALSE(chest->IsStoreItems());
  EXPECT_EQ(chest->ReceiveItems().size(), 2u);
  // Clicks with pauses lead the chest through its steps to the end. The amounts checked afterwards
  // are the same as when it opened.
  for (int i = 0; i < 4; ++i) {
    RunFor(1.5f);
    chest->OnClick();
  }
  RunFor(3.0f);
  EXPECT_EQ(Inventory().CoinsCount(), coins + 5);
  EXPECT_EQ(Inventory().HintCount(PlayerItem::Wand), wands + 1);
}

// Each way a claim can fail ends it, says why where the player should know, and
// leaves the card to be tapped again.
TEST_F(DailyBonusTest, EveryFailedPaymentEndsTheClaim) {
  // before runs between opening the dialog and the tap, after runs once the tap is done, and
  // either may be null. A null toastKey means that no text is checked.
  struct Case {
    const char* name;
    int card;
    std::function<void()> before;
    std::function<void()> after;
    const char* toastKey;
  };
  auto offline = [] {
    kiln::Application::SetInternetReachability(kiln::NetworkReachability::NotReachable);
  };
  // Shared with the case below, so the callback it holds stays alive while the claim times out.
  auto silent = std::make_shared<SilentProvider>();
  const Case cases[] = {
      {"purchase fails", 2, nullptr,
       [] { PurchasesHelper::Requests().back().Callback.BeforeAwardingCallback(false); }, nullptr},
      {"purchase offline", 2, offline, nullptr, DailyBonusDialogController::kNoInternetKey},
      {"store throws", 2,
       [this] {
         // A fresh sound controller whose purchase click throws.
         kiln::Destroy(&Corvane::Audio::AudioController::Instance()->GetGameObject());
         // The frame lets the old controller go before the new one is made.
         Frames(1);
         auto* object = kiln::GameObject::Create("Audio");
         // Inactive until the sound is in its list, so that the controller wakes up with the list
         // complete.
         object->SetActive(false);
         auto* audio = object->AddComponent<Corvane::Audio::AudioController>();
         auto* sound = kiln::GameObject::Create("BuyClick", &object->GetTransform())->AddComponent<ThrowingSound>();
         sound->audioActionType = Corvane::Audio::AudioActionType::BuyClick;
         audio->actionAudioSources.emplace_back(sound);
         object->SetActive(true);
         // Armed last, so only the purchase click can throw and not the set-up.
         ThrowingSound::armed = true;
       },
       nullptr, nullptr},
      {"purchase never answers", 2, nullptr, [this] { RunFor(DailyBonusDialogController::kClaimTimeoutSeconds + 1); },
       nullptr},
      {"ad offline", 1, offline, nullptr, DailyBonusDialogController::kNoInternetKey},
      {"no ad", 1, [this] { local->SetLoaded(false); }, nullptr,
       DailyBonusDialogController::kRewardedNotAvailableKey},
      {"ad fails", 1, [this] { local->FailWith(true); }, [this] { Frames(2); }, nullptr},
      {"ad throws", 1, [] { ads()->SetRewarded(std::make_shared<ThrowingProvider>()); }, nullptr,
       nullptr},
      {"ad never answers", 1, [silent] { ads()->SetRewarded(silent); },
       [this] { RunFor(DailyBonusDialogController::kClaimTimeoutSeconds + 1); }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Makes the card under test the next one in order, whatever the previous case claimed.
    Claimed(c.card - 1);
    Open();
    if (c.before) c.before();
    Tap(c.card);
    if (c.after) c.after();
    EXPECT_FALSE(dialog->IsProcessed());
    // A failed claim must not move the index, or the card would count as taken without being paid.
    EXPECT_EQ(Inventory().DailyBonusItemIndex(), c.card - 1);
    if (c.toastKey) EXPECT_EQ(LastToast(), Text(c.toastKey));

    // The card can be tapped again and is claimed once paid.
    kiln::Application::SetInternetReachability(kiln::NetworkReachability::ReachableViaLocalAreaNetwork);
    // Everything a case may have broken is put right before the retry: the network above, the
    // sound here and the ad provider below.
    ThrowingSound::armed = false;
    local = std::make_shared<::Ads::LocalRewardedProvider>();
    ads()->SetRewarded(local);
    // The request list grows over the cases, so its size before the tap tells whether the retry
    // asked for a purchase. An ad card adds no request and is paid by the local provider during
    // the wait.
    const size_t requests = PurchasesHelper::Requests().size();
    Tap(c.card);
    if (PurchasesHelper::Requests().size() > requests)
      PurchasesHelper::Requests().back().Callback.BeforeAwardingCallback(true);
    RunFor(1.0f);
    EXPECT_EQ(Inventory().DailyBonusItemIndex(), c.card);
    // Closed at the end of each case, so that the next one opens a new dialog on its own stored
    // progress.
    dialog->CloseDialog();
    RunFor(1.0f);
  }
}

// Closing ends the waiting and not the purchase: a player who has paid gets the card even when the
// answer comes after the dialog is gone.
TEST_F(DailyBonusTest, ClosingCancelsAPendingClaimAndALatePaymentStillGrantsOnce) {
  Claimed(1);
  Open();
  const int coins = Inventory().CoinsCount();
  Tap(2);
  ASSERT_TRUE(dialog->IsProcessed());
  dialog->CloseDialog();
  RunFor(1.0f);
  EXPECT_FALSE(manager->HasActiveDialog());
  EXPECT_FALSE(dialog->IsProcessed());
  // A copy of the callback is called twice, so the guard against a double grant has to be shared
  // between copies and not depend on the dialog being open.
  auto callback = PurchasesHelper::Requests().back().Callback;
  callback.BeforeAwardingCallback(true);
  callback.BeforeAwardingCallback(true);
  EXPECT_EQ(Inventory().CoinsCount(), coins + 100);
  EXPECT_EQ(Inventory().DailyBonusItemIndex(), 2);
}

TEST_F(DailyBonusTest, TheStickerCountsTheClaimedCardsAndShowsFreeOnceTheCooldownIsOver) {
  auto* holder = kiln::GameObject::Create("Sticker");
  // Inactive until the labels are assigned, as the sticker fills them when it is enabled.
  holder->SetActive(false);
  auto* sticker = holder->AddComponent<DailyBonusStickerView>();
  sticker->stickerView = kiln::GameObject::Create("View", &holder->GetTransform());
  auto label = [&](const char* name) {
    return kiln::GameObject::Create(name, &sticker->stickerView->GetTransform())->AddComponent<kiln::RichTextLabel>();
  };
  sticker->labelCount = label("Count");
  sticker->labelTimer = label("Timer");
  sticker->labelFree = label("Free");
  holder->SetActive(true);
  Frames(1);
  EXPECT_TRUE(sticker->stickerView->ActiveSelf());
  EXPECT_TRUE(DailyBonusStickerView::IsActive());
  EXPECT_EQ(sticker->labelCount->GetText(), "0/4");
  // With no claim there is no cooldown, so the sticker offers the bonus as free.
  EXPECT_TRUE(sticker->labelFree->GetGameObject().ActiveSelf());

  Open();
  Tap(0);
  // The count follows the claim at once, without a timer update.
  EXPECT_EQ(sticker->labelCount->GetText(), "1/4");
  EXPECT_FALSE(sticker->labelFree->GetGameObject().ActiveSelf());
  EXPECT_EQ(sticker->labelTimer->GetText(), "01:00:00");
  clock.Advance(kiln::TimeSpan::FromSeconds(61));
  TickTimers();
  // 3600 - 61 = 3539 seconds are left, which is 58 minutes and 59 seconds.
  EXPECT_EQ(sticker->labelTimer->GetText(), "00:58:59");

  // Every card claimed and the cooldown running: the sticker only says so.
  Claimed(3);
  // Starts the full hour again from the present moment, so the cooldown is surely running for the
  // checks below.
  Inventory().DailyBonusLastTime(kiln::DateTime::Now());
  EXPECT_FALSE(DailyBonusStickerView::IsActive());
  EXPECT_EQ(sticker->labelCount->GetText(), "4/4");
  dialog->CloseDialog();
  RunFor(1.0f);
  // With all cards claimed a click gives just a toast and opens no dialog.
  sticker->OnClick(DailyBonusStickerView::kPlacement);
  RunFor(0.5f);
  EXPECT_EQ(LastToast(), Text(DailyBonusStickerView::kCompleteKey));
  EXPECT_FALSE(manager->IsActiveDialog<DailyBonusDialogController>());

  // One second past the cooldown. The sticker learns of it from the timer update, then counts from
  // 0 again and hides the timer.
  clock.Advance(kiln::TimeSpan::FromSeconds(kCooldown + 1));
  TickTimers();
  EXPECT_EQ(sticker->labelCount->GetText(), "0/4");
  EXPECT_TRUE(sticker->labelFree->GetGameObject().ActiveSelf());
  EXPECT_FALSE(sticker->labelTimer->GetGameObject().ActiveSelf());
  sticker->OnClick(DailyBonusStickerView::kPlacement);
  RunFor(1.5f);
  EXPECT_TRUE(manager->IsActiveDialog<DailyBonusDialogController>());

  // Locked until the configured level.
  Settings().MinUnlockedLevel = 50;
  // Changing the setting sends no notice, so the level event is raised by hand to make the sticker
  // look at its condition again.
  Corvane::Models::Data::PlayerGameProgress::Instance().UnlockedLevelIdChanged.Raise();
  EXPECT_FALSE(sticker->stickerView->ActiveSelf());
  EXPECT_FALSE(DailyBonusStickerView::IsActive());
}

}  // namespace
