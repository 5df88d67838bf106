// The roulette's model: the weighted draw with its shift, free spins that recover on a
// grid of cycle ends across restarts, bought and ad-paid spins, the sale's conditions
// and the settings check that drops an unusable layer.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "data/settings/RemoteConfigUtils.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "meta/roulette/ZavaruZuvudSettings.h"
#include "shell/TimerController.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Models::Data::PlayerPrefsKeys;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::Base::RemoteConfigUtils;
using Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudInfo;
using Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudSettings;
using Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud::ZavaruZuvudType;

// The roulette's layer is stored under this name, so a test can both save a layer and ask with
// HasFile whether the settings check removed it.
constexpr const char* kKey = "rl_didera_bonus_settings_v2";

class RouletteTest : public testing_support::EngineTest {
 protected:
  // The registry first: its start-up version check would drop a file saved before it.
  void SetUp() override { (void)GameSettings::Instance(); }
  // Looked up again on every call: Restart releases the registry, and a reference kept across it
  // would point into the old one.
  static ZavaruZuvudSettings& Roulette() { return GameSettings::Instance().ZavaruZuvudSettings; }
  // A downloaded layer over the built-in one, applied at once.
  static void Layer(const std::string& json) {
    RemoteConfigUtils::SaveFile(kKey, json);
    Roulette().Update();
  }
  // The registry built again on the stored state, as at a start of the game.
  static void Restart() {
    // Only the registry's objects go. What was stored, such as the spin count and the end of the
    // cycle, stays, and the new registry has to work out the present state from it.
    GameSettings::ReleaseInstance();
    (void)GameSettings::Instance();
  }
  kiln::DateTime Now() const { return kiln::DateTime::Now(); }
};

// Columns: the shift V, then the weights of prizes of base weight 10 and kinds cheap,
// cheap, rich, rich, rich, none. 2 cheap and 3 rich prizes: modifiers V/2 and V/3,
// truncated towards zero; a weight never goes below 0.
struct WeightCase {
  int shift;
  std::vector<int> weights;
};

TEST_F(RouletteTest, TheShiftMovesWeightFromCheapToRichPrizesTruncatedAndNeverBelowZero) {
  ZavaruZuvudSettings settings;
  // A kind that is neither cheap nor rich counts in neither divisor, so the last weight stays 10
  // at every shift.
  for (const char* kind : {"Cheap", "Cheap", "Rich", "Rich", "Rich", "Bogus"})
    settings.BonusInfos.push_back({"Coins", kind, 1, 10});
  const std::vector<WeightCase> cases = {
      {7, {7, 7, 12, 12, 12, 10}},     // cheap modifier 3, rich 2
      {-7, {13, 13, 8, 8, 8, 10}},     // -3 and -2
      {0, {10, 10, 10, 10, 10, 10}},
      {30, {0, 0, 20, 20, 20, 10}},    // 10 - 15 is clamped at 0
  };
  // For V = 7 the two cheap prizes lose 7 / 2 = 3 each and the three rich ones gain 7 / 3 = 2
  // each. Truncation means that the sum of the weights may change: here it goes from 60 to 60 - 6
  // + 6, but for V = 30 the clamp leaves 70.
  for (const WeightCase& c : cases) EXPECT_EQ(settings.PrizeWeights(c.shift), c.weights) << "V = " << c.shift;

  ZavaruZuvudSettings noRich;
  // The single cheap prize takes the whole shift, 10 - 9 = 1, and the prize of kind None keeps its
  // 4.
  noRich.BonusInfos = {{"Coins", "Cheap", 1, 10}, {"Coins", "None", 1, 4}};
  EXPECT_EQ(noRich.PrizeWeights(9), (std::vector<int>{1, 4})) << "no rich prize: no division by zero";
}

TEST_F(RouletteTest, TheWalkPicksTheFirstSectorThatReachesTheTicket) {
  // Columns: the ticket, the winning sector for weights 10, 0, 5.
  const std::vector<std::pair<int, int>> cases = {{1, 0}, {10, 0}, {11, 2}, {15, 2}, {16, 0}};
  for (auto [ticket, sector] : cases)
    EXPECT_EQ(ZavaruZuvudSettings::WinningSector({10, 0, 5}, ticket), sector) << "ticket " << ticket;
  EXPECT_EQ(ZavaruZuvudSettings::WinningSector({0, 0}, 1), 0) << "a total of 0 draws 0, so the ticket is 1";

  ZavaruZuvudSettings settings;
  // Kind None keeps the shift out of the draw, so the weights stay 10, 0 and 5.
  settings.BonusInfos = {{"Coins", "None", 1, 10}, {"RocketHint", "None", 1, 0}, {"LightningHint", "None", 1, 5}};
  std::vector<int> wins(3);
  // With 15 as the total, about 200 of the 300 draws fall on sector 0 and 100 on sector 2. The
  // checks below compare the counts loosely, because the draw is random.
  for (int i = 0; i < 300; ++i) ++wins[static_cast<size_t>(settings.CalculatePrizeData().Index)];
  EXPECT_EQ(wins[1], 0) << "a prize of weight 0 never wins";
  EXPECT_GT(wins[0], wins[2]);
  EXPECT_GT(wins[2], 0);

  ZavaruZuvudSettings allZero;
  // With no weight to win by, the draw must still return a valid sector, the first one.
  allZero.BonusInfos = {{"Coins", "Cheap", 1, 0}, {"Coins", "Cheap", 1, 0}};
  EXPECT_EQ(allZero.CalculatePrizeData().Index, 0);
}

TEST_F(RouletteTest, ApplyingAPrizeMovesTheShiftAndRaisesTheApplyEvent) {
  // A list of one prize makes the result of the draw certain, so the test can follow the shift
  // from its initial value of 4.
  Layer(R"({"ProbabilityChangeInitialValue": 4, "ProbabilityChangeIncrement": 3,
            "BonusInfos": [{"Type": "Coins", "Kind": "Cheap", "Amount": 20, "Probability": 1}],
            "UnlockLevel": 0})");
  std::vector<std::string> applied;
  auto token = ZavaruZuvudSettings::ApplyZavaruZuvud.Add(
      [&](const ZavaruZuvudInfo& prize, bool rewarded) { applied.push_back(prize.ToString() + (rewarded ? " ad" : "")); });
  auto cheap = Roulette().CalculatePrizeData();
  EXPECT_EQ(Roulette().ProbabilityShift(), 4) << "the draw stores nothing";
  cheap.Apply(true);
  // A cheap win adds the increment, 4 + 3 = 7, which moves more weight to the rich prizes in the
  // next draw. The shift changes in Apply and not in the draw.
  EXPECT_EQ(Roulette().ProbabilityShift(), 7);
  EXPECT_EQ(applied, (std::vector<std::string>{"UltimateBoostBonusInfo Coins: 20 ad"}));

  Layer(R"({"BonusInfos": [{"Type": "RocketHint", "Kind": "Rich", "Amount": 1, "Probability": 1}]})");
  Roulette().CalculatePrizeData().Apply(false);
  EXPECT_EQ(Roulette().ProbabilityShift(), 0) << "a rich win resets the shift, not to the initial value";
  // The type must match a known name in full: "Rocket" is not "RocketHint" and so reads as None.
  EXPECT_EQ(ZavaruZuvudInfo({"Rocket", "Rich", 1, 1}).BonusType(), ZavaruZuvudType::None);
  EXPECT_EQ(ZavaruZuvudInfo({"1", "Rich", 1, 1}).BonusType(), ZavaruZuvudType::None) << "names only, no numbers";
}

TEST_F(RouletteTest, ARestartCatchesUpOnTheCyclesThatEndedAndKeepsTheGrid) {
  // The built-in values, which a restart keeps: 3 free spins, one more per hour.
  ASSERT_EQ(Roulette().MaxFreeSpins, 3);
  ASSERT_EQ(Roulette().SpinRecoveryCycleInMinutes, 60);
  ASSERT_EQ(Roulette().FreeSpinsPerCycleWillBeAdded, 1);
  EXPECT_EQ(Roulette().SpinsCount(), 3) << "a new player has the ceiling";
  EXPECT_EQ(Roulette().RecoveryCycleFinish(), kiln::DateTime::MinValue()) << "and no recovery running";

  // Taken before the count changes, because the end of the cycle is compared with it exactly.
  const kiln::DateTime t0 = Now();
  Roulette().SpinsCount(0);
  const kiln::TimeSpan cycle = kiln::TimeSpan::FromMinutes(60);
  // Going from the ceiling to below it starts a cycle, which ends one full length after the
  // change.
  EXPECT_EQ(Roulette().RecoveryCycleFinish(), t0 + cycle);

  clock.Advance(kiln::TimeSpan::FromMinutes(150));  // t0 + 2.5 cycles
  Restart();
  // The ends at 60 and 120 minutes have passed, one spin each. The next end is at 180, only 30
  // minutes away; counting a new cycle from the restart would give 210.
  EXPECT_EQ(Roulette().SpinsCount(), 2);
  EXPECT_EQ(Roulette().RecoveryCycleFinish(), t0 + kiln::TimeSpan::FromMinutes(180)) << "on the grid of t0";

  // Now 750 minutes after t0. The ten ends from 180 to 720 would bring 2 + 10 = 12 spins, which
  // the ceiling cuts to 3.
  clock.Advance(kiln::TimeSpan::FromMinutes(600));
  Restart();
  EXPECT_EQ(Roulette().SpinsCount(), 3) << "never above the ceiling";
  EXPECT_EQ(Roulette().RecoveryCycleFinish(), kiln::DateTime::MinValue()) << "recovery stops at the ceiling";
}

TEST_F(RouletteTest, TheRunningTimerRecoversASpinAtTheCycleEnd) {
  Layer(R"({"MaxFreeSpins": 3, "SpinRecoveryCycleInMinutes": 1, "FreeSpinsPerCycleWillBeAdded": 1})");
  std::vector<long long> ticks;
  auto token = ZavaruZuvudSettings::SpinRecoveryTimerUpdate.Add([&](long long s) { ticks.push_back(s); });
  Roulette().SpinsCount(1);
  ASSERT_FALSE(ticks.empty());
  // The first report comes with the start of the cycle and holds the full minute in seconds.
  EXPECT_EQ(ticks.front(), 60);
  // The clock jumps one second past the end and the engine then runs, so the running timer adds
  // the spin without a restart. With 2 of 3 spins another cycle has to follow.
  clock.Advance(kiln::TimeSpan::FromSeconds(61));
  engine.RunFor(0.5);
  EXPECT_EQ(Roulette().SpinsCount(), 2);
  EXPECT_GT(Roulette().RecoveryCycleFinish(), Now()) << "the next cycle runs";
}

TEST_F(RouletteTest, BoughtSpinsPassTheCeilingAndStopRecoveryUntilTheCountFallsBelowIt) {
  Layer(R"({"MaxFreeSpins": 3, "MaxRewardedSpins": 2, "SpinRecoveryCycleInMinutes": 60})");
  Roulette().SpinsCount(2);
  ASSERT_NE(Roulette().RecoveryCycleFinish(), kiln::DateTime::MinValue());
  // The flag tells an ad-paid spin from a free one: the ad-paid count goes from 2 to 1 and the
  // free spins stay.
  Roulette().SpinSpent(true);
  EXPECT_EQ(Roulette().RewardedSpinsCount(), 1) << "an ad spin lowers only the ad-paid count";
  EXPECT_EQ(Roulette().SpinsCount(), 2);

  // A purchase goes through the same setter, 2 + 5 = 7. The count is not cut to the ceiling of 3,
  // which limits recovery only.
  Roulette().SpinsCount(Roulette().SpinsCount() + 5);
  EXPECT_EQ(Roulette().SpinsCount(), 7);
  EXPECT_EQ(Roulette().RecoveryCycleFinish(), kiln::DateTime::MinValue());
  EXPECT_EQ(Roulette().RewardedSpinsCount(), 2) << "a gain refills the ad-paid spins";

  // Ten minutes go by so that the two outcomes differ: the cycle stopped earlier would end in 50
  // minutes, a fresh one in 60. The four free spins then take the count from 7 to exactly 3.
  clock.Advance(kiln::TimeSpan::FromMinutes(10));
  for (int i = 0; i < 4; ++i) Roulette().SpinSpent(false);
  EXPECT_EQ(Roulette().RecoveryCycleFinish(), kiln::DateTime::MinValue()) << "3 is the ceiling: no recovery";
  Roulette().SpinSpent(false);
  EXPECT_EQ(Roulette().SpinsCount(), 2);
  EXPECT_EQ(Roulette().RecoveryCycleFinish(), Now() + kiln::TimeSpan::FromMinutes(60)) << "a fresh full cycle";
  EXPECT_EQ(Roulette().RewardedSpinsCount(), 2) << "a loss does not refill";

  Layer(R"({"MaxRewardedSpins": -1})");
  Roulette().SpinSpent(true);
  EXPECT_TRUE(Roulette().AreRewardedSpinsAllowed());
  // The default of -5 tells a missing entry from the stored 2, which the ad spin must leave
  // untouched.
  EXPECT_EQ(kiln::PlayerPrefs::GetInt(PlayerPrefsKeys::kDideraRewardedSpinsCount, -5), 2) << "unlimited: not counted";
}

TEST_F(RouletteTest, ASaleStartsOnlyWithoutSpinsHintsOrADueSpinAndOncePerSessionQuota) {
  Layer(R"({"UnlockLevel": 0, "MaxFreeSpins": 3, "SpinRecoveryCycleInMinutes": 60, "SalesPerSession": 1,
            "SaleActivityInMinutes": 30, "SaleDelayInMinutes": 120})");
  auto& inventory = Corvane::Models::Data::PlayerInventory::Instance();
  using Corvane::Models::PlayerItem;
  // Owned hints would hold the sale back, so they are emptied first. That leaves the 3 free spins
  // as the reason why the first attempt fails.
  for (PlayerItem hint : {PlayerItem::Rocket, PlayerItem::Wand, PlayerItem::Lightning}) inventory.SetHintCount(hint, 0);
  int sales = 0;
  auto token = ZavaruZuvudSettings::SaleActivated.Add([&] { ++sales; });
  Roulette().TryActivateSale();
  EXPECT_EQ(sales, 0) << "free spins left";
  Roulette().SpinsCount(0);  // the count's change tries by itself
  EXPECT_EQ(sales, 1);
  EXPECT_TRUE(Roulette().IsSaleActive());
  EXPECT_EQ(Roulette().SaleFinishTime(), Now() + kiln::TimeSpan::FromMinutes(30));
  // The addresses are compared, so the current offer must be the sale's own item and not merely
  // one with equal contents.
  EXPECT_EQ(&Roulette().CurrentPaymentItem(), &Roulette().SalePaymentItem);

  // After the sale and its delay, the session's quota is used up.
  clock.Advance(kiln::TimeSpan::FromMinutes(200));
  // 200 minutes are more than the 30 of the sale and the 120 of the delay together.
  Roulette().SpinsCount(0);  // a fresh cycle, so only the quota stands in the way
  // A spin due before a 30-minute sale could end would also prevent the sale. This check rules
  // that out, so the unchanged count of sales below can be put down to the quota of 1.
  EXPECT_GE(Roulette().RecoveryCycleFinish() - Now(), kiln::TimeSpan::FromMinutes(30));
  EXPECT_EQ(sales, 1);
}

TEST_F(RouletteTest, AnUnusableLayerIsDroppedAndTheLayerBelowApplies) {
  const int builtInCycle = Roulette().SpinRecoveryCycleInMinutes;
  ASSERT_GT(builtInCycle, 0);
  // Columns: a downloaded layer that must not apply.
  for (const char* layer : {R"({"SpinRecoveryCycleInMinutes": 0, "MaxFreeSpins": 9})",
                            R"({"SpinRecoveryCycleInMinutes": -5, "MaxFreeSpins": 9})",
                            R"({"BonusInfos": [], "MaxFreeSpins": 9})",
                            R"({"PaymentItem": {"Id": "", "Containers": []}, "MaxFreeSpins": 9})"}) {
    // The 9 spins in each layer are a marker: they are valid by themselves, so seeing them would
    // mean that part of a rejected layer had been applied.
    Layer(layer);
    EXPECT_FALSE(RemoteConfigUtils::HasFile(kKey)) << layer;
    EXPECT_EQ(Roulette().SpinRecoveryCycleInMinutes, builtInCycle) << layer;
    EXPECT_NE(Roulette().MaxFreeSpins, 9) << layer;
    EXPECT_FALSE(Roulette().BonusInfos.empty()) << layer;
  }
}

TEST_F(RouletteTest, TheReminderComesAfterMoreThanItsIntervalOfLevelsWithSpinsOwnedAndIsPostponed) {
  Layer(R"({"UnlockLevel": 6, "MaxFreeSpins": 3, "ReminderInfo": {"LevelIntervalForRemind": 5, "RemindTimeInSeconds": 4}})");
  auto& progress = Corvane::Models::Data::PlayerGameProgress::Instance();
  // Columns: the unlocked level id, the free spins, whether a reminder comes. The
  // dialog never opened, so the last open level is UnlockLevel (6).
  const std::vector<std::tuple<int, int, bool>> cases = {{11, 3, false}, {12, 0, false}, {12, 3, true}, {17, 3, false},
                                                         {18, 3, true}};
  for (auto [level, spins, reminds] : cases) {
    progress.UnlockedLevelId(level);
    Roulette().SpinsCount(spins);
    EXPECT_EQ(Roulette().TakeReminder(), reminds) << "level " << level << ", spins " << spins;
  }
  EXPECT_EQ(Roulette().DialogLastOpenLevel(), 18);
  // Level 40 is 22 past the last opening and beats an interval of 0, so only the reminder time of
  // 0 can stop this one.
  Layer(R"({"ReminderInfo": {"LevelIntervalForRemind": 0, "RemindTimeInSeconds": 0}})");
  progress.UnlockedLevelId(40);
  EXPECT_FALSE(Roulette().TakeReminder()) << "no reminder time: never";
}

TEST_F(RouletteTest, TheBuiltInRouletteIsLiveWithinTheFirstLevels) {
  auto& roulette = Roulette();
  EXPECT_LE(roulette.UnlockLevel, 30);
  EXPECT_GT(roulette.MaxFreeSpins, 0);
  // A false result means that the check finds nothing to object to. It matters most here, because
  // rejected layers fall back on these values.
  EXPECT_FALSE(roulette.CheckAndFixConfig());
  for (const ZavaruZuvudInfo& prize : roulette.BonusInfos) {
    // An unknown type name reads as None without an error, so this is where a misspelled prize
    // would show.
    EXPECT_NE(prize.BonusType(), ZavaruZuvudType::None) << prize.Type;
    EXPECT_GT(prize.Probability, 0) << prize.Type;
  }
}

}  // namespace
