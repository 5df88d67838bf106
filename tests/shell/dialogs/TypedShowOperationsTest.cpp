/*
 * Opens dialogs through the manager's typed show methods and checks what comes back: the
 * controller's type, the data handed to it, or null when a gate keeps the dialog shut. Two
 * parameterised suites run one body over a table, one for the choice of sale dialog and one for
 * dialogs shown once. Where a gate refuses, no dialog event may be recorded either. ShopScreens
 * adds a main screen to the router, since the shop's outcome depends on the current screen.
 */
#include <gtest/gtest.h>

#include "commerce/offers/PlacementOffersSetDialogController.h"
#include "commerce/offers/SaleOffersSet.h"
#include "commerce/shop/ShopDialog.h"
#include "game/dialogs/WordDescriptionDialogController.h"
#include "meta/dailylevel/DailyLevelTutorialDialogController.h"
#include "meta/prediction/PredictionDialogController.h"
#include "meta/rewards/RewardDialogController.h"
#include "meta/welcomegift/WelcomeGiftDialogController.h"
#include "shell/mainscreen/MainScreenController.h"
#include "shell/dialogs/DialogsHelper.h"
#include "shell/dialogs/TermsOfUseDialogController.h"
#include "shell/screens/ScreensRouter.h"
#include "DialogsFixture.h"

namespace {

using namespace dialogs_testing;
using Corvane::Dialogs::DialogsHelper;
using Corvane::Screens::Screen;
using Corvane::Screens::ScreensRouter;

using TypedShowOperations = DialogsTest;

// Columns: the set's DialogId, the dialog type it opens.
struct SaleCase {
  const char* name;
  const char* dialogId;
  DialogType type;
};

class PlacementSale : public DialogsTest, public ::testing::WithParamInterface<SaleCase> {};

// The id is compared exactly: CustomSaleDialog in that spelling gives CustomSale, while the
// lower-case form, the empty string and OffersSetDialog give OffersSet. Both types share the
// offers controller, so the cast below must succeed for either.
TEST_P(PlacementSale, OnlyTheCustomSaleIdOpensTheCustomSale) {
  auto* dialog = manager->ShowPlacementSaleDialog({GetParam().dialogId}, "MainScreenGameStart");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->GetDialogType(), GetParam().type);
  auto* offers = dynamic_cast<Corvane::Dialogs::PlacementOffersSetDialogController*>(dialog);
  ASSERT_NE(offers, nullptr);
  EXPECT_EQ(offers->SaleSet().DialogId, GetParam().dialogId);  // initialised after the show began
  EXPECT_EQ(offers->ActivatedFromPlacement(), "MainScreenGameStart");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, PlacementSale,
                         ::testing::Values(SaleCase{"Custom", "CustomSaleDialog", DialogType::CustomSale},
                                           SaleCase{"OffersSet", "OffersSetDialog", DialogType::OffersSet},
                                           SaleCase{"Other", "customsaledialog", DialogType::OffersSet},
                                           SaleCase{"Empty", "", DialogType::OffersSet}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TypedShowOperations, TheOffersSetDialogCanBeUpTwice) {
  auto* first = manager->ShowPlacementSaleDialog({"OffersSetDialog"}, "a");
  // The first dialog is still open, so this show has to get its own controller instead of the one
  // in use.
  auto* second = manager->ShowPlacementSaleDialog({"OffersSetDialog"}, "b");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(first, second);
}

// Columns: the gated operation, the type whose shown-once flag closes the gate.
struct GateCase {
  const char* name;
  std::function<BaseDialogController*(DialogsManager&)> open;
  DialogType type;
};

class ShownOnceGate : public DialogsTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(ShownOnceGate, OpensUntilTheFlagIsStoredThenReturnsNull) {
  BaseDialogController* first = GetParam().open(*manager);
  ASSERT_NE(first, nullptr);
  first->CloseDialog(false);
  // Stores the flag by hand, so the test does not depend on when a dialog stores it: the tutorial
  // does so while showing, the terms on closing.
  DialogsHelper::SetDialogShown(GetParam().type, true);
  // Empties the recorder, so that an event raised by the refused show would be noticed.
  calls.Clear();
  EXPECT_EQ(GetParam().open(*manager), nullptr);
  EXPECT_TRUE(calls.calls.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ShownOnceGate,
    ::testing::Values(GateCase{"TermsOfUse",
                               [](DialogsManager& m) -> BaseDialogController* { return m.ShowTermsOfUseDialog(); },
                               DialogType::TermsOfUse},
                      GateCase{"DailyLevelTutorial",
                               [](DialogsManager& m) -> BaseDialogController* {
                                 return m.ShowDailyLevelTutorialDialog();
                               },
                               DialogType::DailyLevelTutorial}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TypedShowOperations, TheDailyLevelTutorialRecordsItselfAsItShowsAndTheTermsAsTheyClose) {
  ASSERT_NE(manager->ShowDailyLevelTutorialDialog(), nullptr);
  // The first tutorial has not been closed, so this null shows that the flag was stored while
  // showing.
  EXPECT_EQ(manager->ShowDailyLevelTutorialDialog(), nullptr);

  auto* terms = manager->ShowTermsOfUseDialog();
  ASSERT_NE(terms, nullptr);
  EXPECT_FALSE(DialogsHelper::IsDialogShown(DialogType::TermsOfUse));
  terms->CloseDialog();
  EXPECT_TRUE(DialogsHelper::IsDialogShown(DialogType::TermsOfUse));
  // Gives the close time to run before the terms are asked for again.
  RunFor(0.5f);
  EXPECT_EQ(manager->ShowTermsOfUseDialog(), nullptr);
}

TEST_F(TypedShowOperations, TheWelcomeGiftStaysShutWhileItIsNotAvailable) {
  EXPECT_EQ(manager->ShowWelcomeGiftDialog(), nullptr);
  EXPECT_TRUE(calls.calls.empty());
}

TEST_F(TypedShowOperations, DataPassedAfterTheShowReachesTheOpenedDialog) {
  auto* word = manager->ShowWordDescriptionDialog("lantern");
  ASSERT_NE(word, nullptr);
  EXPECT_EQ(word->Word(), "lantern");
  auto* reward = manager->ShowRewardDialog(25, nullptr);
  ASSERT_NE(reward, nullptr);
  EXPECT_EQ(reward->Coins(), 25);
  EXPECT_EQ(reward->MessageKey(), "Dialog.Reward.OfferWall.Complete");
}

TEST_F(TypedShowOperations, ThePredictionOpensAsAStoreRewardOfItsKind) {
  auto* prediction = manager->ShowPredictionDialog();
  ASSERT_NE(prediction, nullptr);
  EXPECT_EQ(prediction->GetReceiveItemsDialogType(), Corvane::Dialogs::ReceiveItemsDialogType::Prediction);
  EXPECT_TRUE(prediction->IsStoreItems());
  EXPECT_FALSE(prediction->PurchaseInformation().has_value());
  EXPECT_FALSE(prediction->IsCancelable());
}

class ShopScreens : public DialogsTest {
 protected:
  // The base SetUp comes first because the Dialogs scene, which receives the main screen object,
  // must exist by then. The controller is entered in the router by hand so that Screen::Main leads
  // to it.
  void SetUp() override {
    DialogsTest::SetUp();
    router = ScreensRouter::Instance();
    auto* mainObject = engine.Scenes().GetSceneByName("Dialogs")->CreateObject("MainScreen");
    mainScreen = mainObject->AddComponent<Corvane::Screens::Main::MainScreenController>();
    router->Screens[Screen::Main] = mainScreen;
  }
  ScreensRouter* router = nullptr;
  Corvane::Screens::Main::MainScreenController* mainScreen = nullptr;
};

TEST_F(ShopScreens, OnTheMainScreenTheShopPanelIsShownInsteadOfADialog) {
  // No ShowScreen call has been made, so the router still counts as being on the main screen. Null
  // here is not a failure: no dialog is active and the one shop dialog stays idle in the manager.
  EXPECT_EQ(manager->ShowShopDialog(), nullptr);
  EXPECT_FALSE(manager->HasActiveDialog());
  EXPECT_EQ(manager->IdleCount(DialogType::Shop), 1u);
}

TEST_F(ShopScreens, OnTheGameScreenTheShopOpensAsADialog) {
  // Moving to the game screen is what makes the same call open a dialog.
  router->ShowScreen(Screen::Game, false, nullptr);
  Corvane::Dialogs::ShopDialog* shop = manager->ShowShopDialog();
  ASSERT_NE(shop, nullptr);
  // The log entry shows that the shop went through its initialisation and was not merely made
  // visible.
  EXPECT_TRUE(log.Contains(kiln::LogLevel::Info, "[ShopDialog] ReInit"));
}

}  // namespace
