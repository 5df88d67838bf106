/*
 * Checks the small settings records and their helpers: text by language, item names, gift
 * containers and their rewards, UX features that switch off by level, and settings applied from
 * JSON or remote text. Small builders assemble gift data in memory, going from item to slot to
 * container. Random results are made repeatable by seeding the engine's generator, or by ranges
 * and weights that leave one outcome. Language and unlocked level live outside the records, so
 * tests change them through their owners rather than pass them in.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/PlayerGameProgress.h"
#include "data/settings/common/LocalizedStringsExtensions.h"
#include "data/settings/common/PlayerItemInfo.h"
#include "data/settings/common/TutorialInfo.h"
#include "data/settings/common/giftcontainer/GiftContainerInfoHelper.h"
#include "data/settings/systems/SystemSettings.h"
#include "data/settings/ux/UxSettings.h"
#include "engine/Json.h"
#include "engine/Random.h"
#include "tests/data/DataFixture.h"

namespace data_tests {
namespace {

using Corvane::Models::PlayerItem;
using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::Settings::PlayerSystemSettings;
using namespace Corvane::Models::Data::Settings::Common;
using namespace Corvane::Models::Data::Settings::Common::GiftContainer;
using Corvane::Models::Data::Settings::UX::UxParameter;

class SharedSettingsRecordsTest : public DataTest {};

GiftContainerItemInfo Item(const char* type, int probability, int min = 1, int max = 1) {
  GiftContainerItemInfo item;
  item.Type = type;
  item.Probability = probability;
  item.MinAmount = min;
  item.MaxAmount = max;
  return item;
}

GiftContainerSlotInfo Slot(std::vector<GiftContainerItemInfo> items, bool locked = false) {
  GiftContainerSlotInfo slot;
  slot.Items = std::move(items);
  slot.Locked = locked;
  return slot;
}

GiftContainerInfo Container(int levelId) {
  GiftContainerInfo container;
  container.LevelId = levelId;
  return container;
}

// An entry for the current language wins wherever it stands: "Hello" is second and is still
// chosen. A missing entry and one with empty text are treated alike, both giving the first entry's
// text, and an empty list gives an empty string.
TEST_F(SharedSettingsRecordsTest, CurrentLanguageTextFallsBackToTheFirstEntry) {
  std::vector<LocalizedStrings> texts{{"de", "Hallo"}, {"en", "Hello"}};
  EXPECT_EQ(LocalizedStringsExtensions::GetCurrentLanguageText(texts), "Hello");
  PlayerSystemSettings::SetLocalName("fr");
  EXPECT_EQ(LocalizedStringsExtensions::GetCurrentLanguageText(texts), "Hallo");
  texts.push_back({"fr", ""});
  EXPECT_EQ(LocalizedStringsExtensions::GetCurrentLanguageText(texts), "Hallo");
  EXPECT_EQ(LocalizedStringsExtensions::GetCurrentLanguageText({}), "");
}

// Digits are not read as an enum value, so "3" gives None just as a wrong case or an empty string
// does.
TEST_F(SharedSettingsRecordsTest, ItemTypeNamesAMemberInItsExactCase) {
  // Columns: configured Type, the item it names.
  const std::vector<std::pair<std::string, PlayerItem>> cases{
      {"Coins", PlayerItem::Coins}, {"coins", PlayerItem::None}, {"COINS", PlayerItem::None},
      {"VevovaDivoz", PlayerItem::VevovaDivoz}, {"3", PlayerItem::None}, {"", PlayerItem::None}};
  for (const auto& [type, item] : cases) {
    PlayerItemInfo info{type, 1};
    EXPECT_EQ(info.PlayerItem(), item) << type;
  }
}

TEST_F(SharedSettingsRecordsTest, RecordsReadTheirFieldsByName) {
  GiftContainerInfo container;
  ASSERT_TRUE(kiln::JsonUtility::FromJsonOverwrite(
      R"({"LevelId": 10, "PaymentItem": {"Id": "gift_pack"},
          "Slots": [{"Locked": true, "Items": [{"Type": "Wand", "Amount": 0, "MinAmount": 2, "MaxAmount": 4, "Probability": 7}]}]})",
      container));
  EXPECT_EQ(container.LevelId, 10);
  EXPECT_EQ(container.PaymentItem.Id, "gift_pack");
  ASSERT_EQ(container.Slots.size(), 1u);
  EXPECT_TRUE(container.Slots[0].Locked);
  EXPECT_EQ(container.Slots[0].Items[0].PlayerItem(), PlayerItem::Wand);
  EXPECT_EQ(container.Slots[0].Items[0].Probability, 7);
  TutorialInfo tutorial;
  ASSERT_TRUE(kiln::JsonUtility::FromJsonOverwrite(R"({"ShowTutorial": true, "MaxTutorialLevelId": 9})", tutorial));
  EXPECT_TRUE(tutorial.ShowTutorial);
  EXPECT_EQ(tutorial.MaxTutorialLevelId, 9);
}

// The chosen container has the greatest LevelId that is not above the level: level 15 has passed 0
// and 10 but not 20, so it gets 10, while level 20 already gets the container that starts there.
// If all of them start later, the result is null.
TEST_F(SharedSettingsRecordsTest, ContainerForALevelIsTheLatestStarted) {
  std::vector<GiftContainerInfo> all{Container(0), Container(10), Container(20)};
  // Columns: level, LevelId of the container it gets.
  for (auto [level, expected] : std::vector<std::pair<int, int>>{{15, 10}, {9, 0}, {20, 20}, {99, 20}}) {
    const auto* found = GiftContainerInfoHelper::FoundContainerInfo(all, level);
    ASSERT_NE(found, nullptr) << level;
    EXPECT_EQ(found->LevelId, expected) << level;
  }
  std::vector<GiftContainerInfo> later{Container(10), Container(20)};
  EXPECT_EQ(GiftContainerInfoHelper::FoundContainerInfo(later, 5), nullptr);
  std::vector<GiftContainerInfo> twins{Container(10), Container(10)};
  // Both twins carry LevelId 10, so only the address can tell that the earlier one in the list
  // wins.
  EXPECT_EQ(GiftContainerInfoHelper::FoundContainerInfo(twins, 12), &twins[0]);
}

// Columns: the weights of a slot's items, the draw r, the index of the item taken.
struct DrawCase {
  std::vector<int> weights;
  double r;
  size_t taken;
};

class WeightedDraw : public SharedSettingsRecordsTest, public ::testing::WithParamInterface<DrawCase> {};

// Each item owns a half-open share of 0 to 1 in proportion to its weight. For {1, 1, 2} the sum is
// 4, so the shares are [0, 0.25), [0.25, 0.5) and [0.5, 1), and a draw of 0.25 already belongs to
// index 1.
TEST_P(WeightedDraw, TakesTheItemWhoseShareCoversTheDraw) {
  std::vector<GiftContainerItemInfo> items;
  for (int w : GetParam().weights) items.push_back(Item("Coins", w));
  auto slot = Slot(items);
  // The result must point into the slot's own vector, not at a copy, so it is compared by address.
  EXPECT_EQ(slot.GetItemForDraw(GetParam().r), &slot.Items[GetParam().taken]);
}

// In the {3, 0, 1} row the first share ends at 0.75 and the zero weight has an empty share, so a
// draw of exactly 0.75 passes over index 1 and lands on index 2.
INSTANTIATE_TEST_SUITE_P(
    Weights, WeightedDraw,
    ::testing::Values(DrawCase{{1, 1, 2}, 0.0, 0}, DrawCase{{1, 1, 2}, 0.2499, 0}, DrawCase{{1, 1, 2}, 0.25, 1},
                      DrawCase{{1, 1, 2}, 0.5, 2}, DrawCase{{1, 1, 2}, 0.9999999, 2},
                      DrawCase{{0, 0, 0}, 0.0, 2},           // no weight at all: the last item
                      DrawCase{{-5, -1}, 0.3, 1},            // negative weights count as 0
                      DrawCase{{-3, 1, 1}, 0.0, 1},          // a negative weight takes no share
                      DrawCase{{3, 0, 1}, 0.75, 2}, DrawCase{{5}, 0.999, 0}));

TEST_F(SharedSettingsRecordsTest, SlotWithoutItemsGivesNothing) {
  GiftContainerSlotInfo empty;
  EXPECT_EQ(empty.GetRandomItem(), nullptr);
  EXPECT_EQ(empty.GetItemForDraw(0.5), nullptr);
}

TEST_F(SharedSettingsRecordsTest, AllZeroWeightsAlwaysGiveTheLastItem) {
  auto slot = Slot({Item("Coins", 0), Item("Wand", 0), Item("Rocket", 0)});
  for (int i = 0; i < 50; ++i) EXPECT_EQ(slot.GetRandomItem(), &slot.Items.back());
}

// Amounts and items come from the engine's gift-container stream: a seed pins them.
std::vector<int> Amounts(const GiftContainerItemInfo& item, int count) {
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(item.GetRandomAmount());
  return out;
}

TEST_F(SharedSettingsRecordsTest, AmountsStayInTheInclusiveRange) {
  EXPECT_EQ(Item("Coins", 1, 3, 3).GetRandomAmount(), 3);
  // Seeding after the fixed 3 to 3 amount means that call cannot shift the sequence below, whether
  // or not it takes a number from the stream.
  kiln::Random::Seed(7);
  EXPECT_EQ(Amounts(Item("Coins", 1, 2, 4), 8), (std::vector<int>{3, 2, 4, 3, 3, 4, 2, 4}));
}

TEST_F(SharedSettingsRecordsTest, ASlotsItemsFollowTheSeed) {
  auto slot = Slot({Item("Coins", 1), Item("Wand", 3)});
  kiln::Random::Seed(7);
  std::vector<long> picks;
  // Subtracting the front address turns the returned pointer into an index, which works because
  // the slot has items and the pointer lies in this same vector.
  for (int i = 0; i < 8; ++i) picks.push_back(slot.GetRandomItem() - &slot.Items.front());
  EXPECT_EQ(picks, (std::vector<long>{1, 1, 1, 1, 0, 1, 1, 0}));
}

TEST_F(SharedSettingsRecordsTest, AReversedAmountRangeIsSwappedWithAWarning) {
  kiln::Random::Seed(7);
  // The seed is the one used for the 2 to 4 range above, and the offsets from the lower bound are
  // the same 1, 0, 2, 1, 1, 2, 0, 2. Added to 7 they give this list, so 9 to 7 draws just as 7 to
  // 9 would.
  EXPECT_EQ(Amounts(Item("Coins", 1, 9, 7), 8), (std::vector<int>{8, 7, 9, 8, 8, 9, 7, 9}));
  EXPECT_TRUE(log.ContainsWarning("[GiftContainerItemInfo]"));
}

TEST_F(SharedSettingsRecordsTest, RewardDrawGivesOneRewardPerUsableSlot) {
  GiftContainerInfo container;
  // The second slot is empty and the third holds "coins", which resolves to None, so both are left
  // out. The locked slot still yields a reward, and its lone item is taken despite weight 0
  // because the last item is the fallback.
  container.Slots = {Slot({Item("Coins", 1, 5, 5)}), Slot({}), Slot({Item("coins", 1)}),
                     Slot({Item("Wand", 0, 2, 2)}, true)};
  auto rewards = GiftContainerInfoHelper::GenerateRandomReward(container);
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0].ItemType, PlayerItem::Coins);
  EXPECT_EQ(rewards[0].Amount, 5);
  EXPECT_FALSE(rewards[0].IsLocked);
  EXPECT_EQ(rewards[1].ItemType, PlayerItem::Wand);
  EXPECT_EQ(rewards[1].Amount, 2);
  EXPECT_TRUE(rewards[1].IsLocked);
}

// Columns: Enabled, DisableAfterLevel, unlocked level, IsEnabled.
struct UxCase {
  bool enabled;
  int disableAfterLevel;
  int unlockedLevel;
  bool isEnabled;
};

class UxSwitch : public SharedSettingsRecordsTest, public ::testing::WithParamInterface<UxCase> {};

// The limit is inclusive: with DisableAfterLevel 5 the feature is on at level 4 and off at 5. A
// limit of 0 means no limit, and a false Enabled keeps the feature off whatever the level.
TEST_P(UxSwitch, TurnsOffOnceTheLevelIsReached) {
  // IsEnabled takes no level, so the case has to be put into the shared progress before the
  // question is asked.
  PlayerGameProgress::Instance().SetUnlockedLevelId("en", GetParam().unlockedLevel);
  UxParameter parameter{GetParam().enabled, GetParam().disableAfterLevel};
  EXPECT_EQ(parameter.IsEnabled(), GetParam().isEnabled);
}

INSTANTIATE_TEST_SUITE_P(Levels, UxSwitch,
                         ::testing::Values(UxCase{true, 5, 0, true}, UxCase{true, 5, 4, true}, UxCase{true, 5, 5, false},
                                           UxCase{true, 5, 40, false}, UxCase{true, 0, 1000, true},
                                           UxCase{false, 0, 0, false}, UxCase{false, 5, 0, false}));

TEST_F(SharedSettingsRecordsTest, UxSettingsTakeTheirBuiltInSection) {
  Corvane::Models::Data::Settings::UX::UxSettings settings;
  ASSERT_TRUE(settings.ApplyJson(R"({"LevelCompleteMainMenuAnimations": {"LockScreen": {"Enabled": true, "DisableAfterLevel": 3}}})"));
  EXPECT_TRUE(settings.LevelCompleteMainMenuAnimations.LockScreen.Enabled);
  EXPECT_EQ(settings.LevelCompleteMainMenuAnimations.LockScreen.DisableAfterLevel, 3);
  EXPECT_FALSE(settings.ApplyJson(R"({"LevelCompleteMainMenuAnimations": {"LockScreen": {"Enabled": 1}}})"));
  EXPECT_TRUE(settings.LevelCompleteMainMenuAnimations.LockScreen.Enabled);  // a failed apply changes nothing
  Corvane::Models::Data::Settings::Base::RemoteConfigSetting setting;
  ASSERT_TRUE(settings.GetRemoteConfigSetting(setting));
  EXPECT_EQ(setting.KeyRemoteConfig, "rl_ux_settings");
}

TEST_F(SharedSettingsRecordsTest, SystemSettingsUpdateReportsTheTestFlagThenRaises) {
  Corvane::Models::Data::Settings::Systems::SystemSettings settings;
  auto properties = settings.RemoteConfigProperties();
  ASSERT_EQ(properties.size(), 2u);
  EXPECT_EQ(properties[0].setting.KeyRemoteConfig, "rl_cheat_panel_enabled");
  EXPECT_EQ(properties[1].setting.KeyRemoteConfig, "rl_keywords");
  EXPECT_TRUE(properties[0].setFromText("True"));
  // "yes" is refused, and the flag keeps the value set by "True", as the IsCheatPanel check below
  // confirms.
  EXPECT_FALSE(properties[0].setFromText("yes"));
  EXPECT_TRUE(properties[1].setFromText("seg_a;seg_b"));
  EXPECT_TRUE(settings.IsCheatPanel());
  EXPECT_EQ(settings.Keywords, "seg_a;seg_b");
  std::string reportedAtRaise;
  // Copies the property at the moment of the raise. If Update raised first and reported
  // afterwards, the string would not hold "true" at the check.
  auto token = settings.OnUpdate.Add([&] { reportedAtRaise = UserProperty("is_test"); });
  settings.Update();  // no remote values: the switches keep what they hold
  EXPECT_EQ(reportedAtRaise, "true");
  EXPECT_TRUE(settings.IsCheatPanelEnabled);
}

}  // namespace
}  // namespace data_tests
