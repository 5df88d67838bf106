/*
 * Exercises how coins, hints, ad removal, star-box stars, the piggy bank and the daily bonus are
 * stored, and what a write sets off besides: events, attributes, user properties, cloud-save
 * requests and flushes. Several values fall back to the settings while nothing is stored, so the
 * fixture fixes those settings first. A stored zero is a real value and ends the fallback, which
 * is why many checks read PlayerPrefs with -1 as the default. Starting amounts are often planted
 * straight into PlayerPrefs, so that the inventory doesn't treat them as gains.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analytics/attribution/BooleanAttribute.h"
#include "analytics/attribution/IntegerAttribute.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/segmentation/AttributeNames.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "engine/PlayerPrefs.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "tests/data/DataFixture.h"

namespace data_tests {
namespace {

using Corvane::Models::PlayerItem;
using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::PlayerInventory;
using Corvane::Modules::DailyBonus::DailyBonusGroup;
using Corvane::Modules::Segmentation::AttributeNames;
using kiln::PlayerPrefs;
using Quorvex::UserAttribution::Attributes::BooleanAttribute;
using Quorvex::UserAttribution::Attributes::IntegerAttribute;
using Quorvex::UserAttribution::Attributes::IntegerDateAttributeArray;

class PlayerInventoryTest : public DataTest {
 protected:
  // Start count and unlock level differ for each hint, so a mixed-up entry shows in the numbers:
  // Rocket 1 from level 5, Wand 2 from level 3, Lightning 3 from level 0, Firefly 4 with -1. Quote
  // has no entry and serves as the unconfigured item.
  PlayerInventoryTest() {
    Registry().EconomySettings.InitCoinsCount = 150;
    auto hint = [](const char* type, int init, int unlock) {
      Corvane::Models::Data::Settings::HintInfo info;
      info.PlayerItemType = type;
      info.InitHintCount = init;
      info.HintUnlockLevel = unlock;
      return info;
    };
    Registry().HintsSettings.Hints = {hint("Rocket", 1, 5), hint("Wand", 2, 3), hint("Lightning", 3, 0),
                                      hint("Firefly", 4, -1)};
    tokens += inventory.HintsCountChanged.Add([this] { events("HintsCountChanged"); });
    tokens += inventory.DailyBonusChange.Add([this] { events("DailyBonusChange"); });
    tokens += inventory.PiggyBankCoinsCountChanged.Add([this] { events("PiggyBankCoinsCountChanged"); });
  }

  // Reads the first entry of the dated values, which must not be empty. After a gain it holds the
  // coins added, not the balance.
  static int Earned() { return Attribute<IntegerDateAttributeArray>(AttributeNames::kEarnCoins).Values.front(); }
  static int Spent() { return Attribute<IntegerDateAttributeArray>(AttributeNames::kSpentCoins).Values.front(); }

  PlayerInventory& inventory = PlayerInventory::Instance();
  testing_support::Recorder events;
  kiln::SubscriptionBag tokens;
};

TEST_F(PlayerInventoryTest, FirstCoinsReadStoresTheInitialCoinsWithoutAFlush) {
  size_t flushes = PlayerPrefs::Store().SaveCount();
  EXPECT_EQ(inventory.CoinsCount(), 150);
  // With -1 as the default, a missing key can't pass for a stored amount; the read itself must
  // have written 150.
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerInventory::kCoinsCountPropertyName, -1), 150);
  EXPECT_EQ(PlayerPrefs::Store().SaveCount(), flushes);
  EXPECT_EQ(Attribute<IntegerAttribute>(AttributeNames::Coins).Value, 150);
  // The changed setting has no effect, because the first read already fixed the balance at 150.
  Registry().EconomySettings.InitCoinsCount = 999;
  EXPECT_EQ(inventory.CoinsCount(), 150);
}

TEST_F(PlayerInventoryTest, SpendingRecordsSpentCoinsAndRequestsNoSave) {
  PlayerPrefs::SetInt(PlayerInventory::kCoinsCountPropertyName, 100);
  // The argument is the new balance, not a difference: 100 to 80 records 20 spent. The later 80 to
  // 130 records 50 earned and, being a gain, requests a save.
  inventory.CoinsCount(80);
  EXPECT_EQ(inventory.CoinsCount(), 80);
  EXPECT_EQ(Spent(), 20);
  EXPECT_EQ(Earned(), 0);
  EXPECT_EQ(UserProperty("rl_coins"), "80");
  EXPECT_EQ(Attribute<IntegerAttribute>(AttributeNames::Coins).Value, 80);
  EXPECT_EQ(CloudSaves(), 0u);
  inventory.CoinsCount(130);
  EXPECT_EQ(Earned(), 50);
  EXPECT_EQ(CloudSaves(), 1u);
  EXPECT_EQ(UserProperty("rl_coins"), "130");
}

TEST_F(PlayerInventoryTest, ASpendPastZeroStoresZeroAndNeverRegrantsTheStart) {
  PlayerPrefs::SetInt(PlayerInventory::kCoinsCountPropertyName, 30);
  // Going from 30 to -20 asks for 50, but just the 30 that existed count as spent.
  inventory.CoinsCount(-20);
  EXPECT_EQ(PlayerPrefs::GetInt(PlayerInventory::kCoinsCountPropertyName, -1), 0);
  EXPECT_TRUE(log.ContainsWarning("[PlayerInventory]"));
  EXPECT_EQ(inventory.CoinsCount(), 0);  // not the initial 150 again
  EXPECT_EQ(Spent(), 30);
  // A negative grant on an empty balance is held at zero too.
  inventory.AddCoinsSilence(-5);
  EXPECT_EQ(inventory.CoinsCount(), 0);
}

TEST_F(PlayerInventoryTest, SilentGrantAlwaysRequestsASaveAndReportsTheChange) {
  PlayerPrefs::SetInt(PlayerInventory::kCoinsCountPropertyName, 10);
  size_t flushes = PlayerPrefs::Store().SaveCount();
  // Takes a difference, unlike CoinsCount: 10 + 25 = 35.
  inventory.AddCoinsSilence(25);
  EXPECT_EQ(inventory.CoinsCount(), 35);
  EXPECT_GT(PlayerPrefs::Store().SaveCount(), flushes);
  EXPECT_EQ(CloudSaves(), 1u);
  EXPECT_EQ(Earned(), 25);
  EXPECT_EQ(UserProperty("rl_coins"), "35");
  inventory.AddCoinsSilence(-5);
  // The loss of 5 requests a save as well, whereas lowering the balance through CoinsCount
  // requests none.
  EXPECT_EQ(CloudSaves(), 2u);
  EXPECT_EQ(Spent(), 5);
}

TEST_F(PlayerInventoryTest, UnsetHintCountsComeFromTheSettings) {
  EXPECT_EQ(inventory.HintCount(PlayerItem::Wand), 2);
  EXPECT_EQ(inventory.HintCount(PlayerItem::Quote), 0);  // no settings entry
  EXPECT_FALSE(PlayerPrefs::HasKey("_HintCount_Wand"));  // stored only when first written
}

TEST_F(PlayerInventoryTest, UsingMoreHintsThanOwnedStoresZero) {
  // 2 is planted because it differs from the configured 3, so falling back to the settings would
  // be noticed.
  PlayerPrefs::SetInt("_HintCount_Lightning", 2);
  size_t saves = CloudSaves();
  inventory.UseHint(PlayerItem::Lightning, 3);
  EXPECT_EQ(PlayerPrefs::GetInt("_HintCount_Lightning", -1), 0);
  EXPECT_EQ(inventory.HintCount(PlayerItem::Lightning), 0);  // not the initial 3 again
  // Three were asked for and two were owned, so the usage recorded is 2.
  EXPECT_EQ(Attribute<IntegerDateAttributeArray>(AttributeNames::kHintsLightnings).Values.front(), 2);
  EXPECT_EQ(Attribute<IntegerAttribute>(AttributeNames::kHintsLightningsCurrentCount).Value, 0);
  EXPECT_EQ(UserProperty("rl_hint_lightning"), "0");
  EXPECT_EQ(events.calls, std::vector<std::string>{"HintsCountChanged"});
  EXPECT_EQ(CloudSaves(), saves);
}

TEST_F(PlayerInventoryTest, GainingHintsRequestsASave) {
  // The unset count starts from the settings, so 1 + 4 = 5 is stored.
  inventory.AddHints(PlayerItem::Rocket, 4);  // 1 initially
  EXPECT_EQ(inventory.HintCount(PlayerItem::Rocket), 5);
  EXPECT_EQ(CloudSaves(), 1u);
  EXPECT_EQ(UserProperty("rl_hint_rocket"), "5");
  // This attribute counts hints used, so a gain leaves it at 0 while the current count moves to 5.
  EXPECT_EQ(Attribute<IntegerDateAttributeArray>(AttributeNames::kHintsRockets).Values.front(), 0);
  EXPECT_EQ(Attribute<IntegerAttribute>(AttributeNames::kHintsRocketsCurrentCount).Value, 5);
}

TEST_F(PlayerInventoryTest, FireflyCountsTouchNoAttributeNorProperty) {
  inventory.SetHintCount(PlayerItem::Firefly, 1);
  EXPECT_EQ(events.calls, std::vector<std::string>{"HintsCountChanged"});
  EXPECT_EQ(UserProperty("rl_hint_firefly"), "<unset>");
  // Wand and Lightning are checked to show that a Firefly write doesn't spill into another hint's
  // attributes.
  EXPECT_EQ(Attribute<IntegerAttribute>(AttributeNames::kHintsWandsCurrentCount).Value, 0);
  EXPECT_EQ(Attribute<IntegerDateAttributeArray>(AttributeNames::kHintsLightnings).Values.front(), 0);
}

// Columns: item, unlocked level, whether a count was stored, unlocked?
struct UnlockCase {
  PlayerItem item;
  int unlockedLevel;
  bool stored;
  bool unlocked;
};

class HintUnlocking : public PlayerInventoryTest, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(HintUnlocking, FollowsTheUnlockLevelUntilACountIsStored) {
  const auto& c = GetParam();
  // The per-language setter raises no events and requests no cloud save, so it prepares the level
  // without side effects there.
  PlayerGameProgress::Instance().SetUnlockedLevelId("en", c.unlockedLevel);
  // Stores 0, so the unlock depends on the key being present and not on owning a hint.
  if (c.stored) PlayerPrefs::SetInt(PlayerInventory::HintCountKey(c.item), 0);
  EXPECT_EQ(inventory.IsHintUnlocked(c.item), c.unlocked);
}

// Wand at 2 and 3 brackets its unlock level of 3, which is inclusive. Firefly and Rocket at level
// 0 are below or outside their level rule and unlock through the stored count alone.
INSTANTIATE_TEST_SUITE_P(Cases, HintUnlocking,
                         ::testing::Values(UnlockCase{PlayerItem::Wand, 2, false, false},
                                           UnlockCase{PlayerItem::Wand, 3, false, true},
                                           UnlockCase{PlayerItem::Lightning, 0, false, true},
                                           UnlockCase{PlayerItem::Firefly, 100, false, false},  // -1: never by level
                                           UnlockCase{PlayerItem::Firefly, 0, true, true},
                                           UnlockCase{PlayerItem::Quote, 50, false, false},     // not configured
                                           UnlockCase{PlayerItem::Rocket, 0, true, true}));

TEST_F(PlayerInventoryTest, ExtraWordsCounter) {
  EXPECT_FALSE(inventory.IsExtraWordAvailable());
  EXPECT_EQ(inventory.ExtraWordsCount(), 0);
  inventory.ExtraWordsCount(6);
  EXPECT_TRUE(inventory.IsExtraWordAvailable());
  EXPECT_EQ(inventory.ExtraWordsCount(), 6);
}

TEST_F(PlayerInventoryTest, ForcedAdsOverrideTheBoughtRemoval) {
  EXPECT_FALSE(inventory.IsDisableAds());
  inventory.IsDisableAds(true);
  EXPECT_TRUE(inventory.IsDisableAds());
  EXPECT_TRUE(Attribute<BooleanAttribute>(AttributeNames::kDisabledAds).Value);
  // The flag is looked up when IsDisableAds is read: the answer flips without another write to the
  // inventory.
  Corvane::Utils::PlayerPrefsExtensions::SetBool("_Dbg_ForceAds", true);
  EXPECT_FALSE(inventory.IsDisableAds());
}

TEST_F(PlayerInventoryTest, StarBoxStarsRequestASaveOnEveryWrite) {
  inventory.StarBoxEventStars(3);
  // The lower value replaces 3 and still requests a save, unlike a drop in coins.
  inventory.StarBoxEventStars(1);
  EXPECT_EQ(inventory.StarBoxEventStars(), 1);
  EXPECT_EQ(CloudSaves(), 2u);
  EXPECT_EQ(UserProperty("rl_e_star_box_stars"), "1");
}

TEST_F(PlayerInventoryTest, PiggyBankWriteClampsBeforeStoringReportingAndRaising) {
  Registry().PiggyBankGameEventSettings.MaxCoinsAmount = 500;
  std::string reported;
  // Copies the user property while the event is being raised. Seeing "500" there proves that the
  // clamped amount was reported before listeners ran; a check after the call couldn't show that
  // order.
  auto probe = inventory.PiggyBankCoinsCountChanged.Add([&] { reported = UserProperty("rl_piggy_bank_coins"); });
  inventory.PiggyBankCoinsCount(800);
  EXPECT_EQ(inventory.PiggyBankCoinsCount(), 500);
  EXPECT_EQ(reported, "500");
  EXPECT_EQ(events.calls, std::vector<std::string>{"PiggyBankCoinsCountChanged"});
}

TEST_F(PlayerInventoryTest, DailyBonusProgressRaisesButWaitsForTheNextFlush) {
  Registry().DailyBonusSettings.Cooldown = 3600;
  EXPECT_EQ(inventory.DailyBonusItemIndex(), -1);
  EXPECT_EQ(inventory.DailyBonusPageIndex(), -1);
  EXPECT_EQ(inventory.DailyBonusCooldown(), 3600);
  EXPECT_EQ(inventory.DailyBonusLastTime(), kiln::DateTime::FromBinary(0));
  // Taken after the default reads, so the comparisons below cover the writes alone.
  size_t flushes = PlayerPrefs::Store().SaveCount();
  inventory.DailyBonusItemIndex(2);
  inventory.DailyBonusPageIndex(1);
  inventory.DailyBonusCooldown(60);
  kiln::DateTime claimed(2026, 12, 27, 10, 30, 0, kiln::DateTimeKind::Utc);
  inventory.DailyBonusLastTime(claimed);
  // Four setters have run and the flush count hasn't moved; the new values are readable but still
  // wait for a flush.
  EXPECT_EQ(PlayerPrefs::Store().SaveCount(), flushes);
  EXPECT_EQ(events.calls.size(), 4u);
  EXPECT_EQ(inventory.DailyBonusItemIndex(), 2);
  EXPECT_EQ(inventory.DailyBonusCooldown(), 60);
  EXPECT_EQ(inventory.DailyBonusLastTime(), claimed);
  inventory.IsDailyBonusPageGenerated(true);  // a flushing write carries them all
  // Exactly one more flush, caused by the page-generated flag.
  EXPECT_EQ(PlayerPrefs::Store().SaveCount(), flushes + 1);
  EXPECT_TRUE(inventory.IsDailyBonusPageGenerated());
}

TEST_F(PlayerInventoryTest, UnreadableLastBonusTimeIsTheMinimumDate) {
  // Text that isn't a date gives the same result as no stored time at all.
  PlayerPrefs::SetString(PlayerInventory::kDailyBonusLastTimeName, "yesterday");
  EXPECT_EQ(inventory.DailyBonusLastTime(), kiln::DateTime::FromBinary(0));
}

TEST_F(PlayerInventoryTest, DailyBonusPageDefaultsToTheFirstConfiguredPage) {
  Registry().DailyBonusSettings.Positions.clear();
  EXPECT_TRUE(inventory.DailyBonusPage().Items.empty());
  EXPECT_TRUE(log.ContainsError("[PlayerInventory]"));
  DailyBonusGroup first, second;
  // The pages get 2 and 5 items so that the size alone tells which one was returned.
  first.Items.resize(2);
  first.Items[0].Type = "Free";
  second.Items.resize(5);
  Registry().DailyBonusSettings.Positions = {first, second};
  EXPECT_EQ(inventory.DailyBonusPage().Items.size(), 2u);
  // A stored page takes precedence over the first configured one, hence 5 items.
  inventory.DailyBonusPage(second);
  EXPECT_EQ(inventory.DailyBonusPage().Items.size(), 5u);
  // Items is a number where a list is expected, so the stored page is dropped and the read returns
  // to the first configured page with 2 items.
  PlayerPrefs::SetString(PlayerInventory::kDailyBonusPageName, "{\"Items\": 3}");
  EXPECT_EQ(inventory.DailyBonusPage().Items.size(), 2u);
}

}  // namespace
}  // namespace data_tests
