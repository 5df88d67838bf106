// The daily-level chest dialog: every stored key flies into the chest before it can
// be opened, and opening it stores its items and counts an opened chest.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/PlayerInventory.h"
#include "meta/dailylevel/DailyLevelOpenChestDialogController.h"
#include "online/profile/ProfileController.h"
#include "shell/dialogs/DialogsFixture.h"

namespace {

using Corvane::Dialogs::DailyLevelOpenChestDialogController;
using Corvane::Dialogs::ReceiveItemsDialogType;
using Corvane::Models::PlayerItem;
using Corvane::Modules::Profile::ProfileController;
using Corvane::Modules::Profile::ProfileData;
using State = Corvane::Dialogs::ReceiveItemsDialogController::DialogState;

class DailyLevelChestDialogTest : public dialogs_testing::DialogsTest, public ::testing::WithParamInterface<int> {};

TEST_P(DailyLevelChestDialogTest, OpensOnlyOnceEveryKeyHasLandedAndCountsTheChest) {
  const int keys = GetParam();
  auto* dialog = manager->ShowDailyLevelOpenChestDialog(nullptr, ReceiveItemsDialogType::DailyLevelChest,
                                                        {{PlayerItem::Coins, 150, false}}, keys, true);
  ASSERT_NE(dialog, nullptr);
  int received = 0;
  dialog->KeepUntilReleased(dialog->ItemsReceived.Add([&received] { ++received; }));
  int frames = 0;
  for (; dialog->State() != State::ReadyForOpen && frames < 600; ++frames) Frames(1);
  ASSERT_EQ(dialog->State(), State::ReadyForOpen);
  EXPECT_EQ(dialog->KeysLanded(), keys);
  // The keys land 0.3 s apart (18 frames) after the chest's flight.
  EXPECT_GE(frames, 18 * std::max(0, keys - 1));

  const int coins = Corvane::Models::Data::PlayerInventory::Instance().CoinsCount();
  const int chests = ProfileController::GetProfileValue(ProfileData::DailyLevelChestsCount);
  dialog->OnClick();
  EXPECT_EQ(received, 1);
  EXPECT_EQ(Corvane::Models::Data::PlayerInventory::Instance().CoinsCount(), coins + 150);
  EXPECT_EQ(ProfileController::GetProfileValue(ProfileData::DailyLevelChestsCount), chests + 1);
}

// Columns: keys in the chest.
INSTANTIATE_TEST_SUITE_P(Keys, DailyLevelChestDialogTest, ::testing::Values(0, 1, 4));

}  // namespace
