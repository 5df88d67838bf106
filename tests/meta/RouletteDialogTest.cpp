// The roulette dialog over the game screen of a started game: the wheel stops on the
// drawn sector, a coin prize keeps the dialog open, any other prize hides it while it
// plays on the board (input locked) and brings it back, never leaving the lock behind.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "data/settings/GameSettings.h"
#include "data/settings/RemoteConfigUtils.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "game/GameScreenController.h"
#include "game/crossword/CrosswordController.h"
#include "meta/roulette/ZavaruZuvudDialogController.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/scenes/GameStartFixture.h"
#include "shell/screens/ScreensRouter.h"

namespace {

using Corvane::Dialogs::DialogsManager;
using Corvane::Dialogs::ZavaruZuvudDialogController;
using Corvane::Models::Data::Settings::GameSettings;
using Corvane::Models::Data::Settings::Base::RemoteConfigUtils;
using Corvane::Screens::ScreensRouter;

// Eight prizes of weight 0 but the one at `winner`, of `type`.
std::string OnlyPrize(int winner, const std::string& type, int amount) {
  std::string prizes;
  for (int i = 0; i < 8; ++i) {
    if (i) prizes += ",";
    prizes += R"({"Type": ")" + (i == winner ? type : std::string("Coins")) + R"(", "Kind": "Cheap", "Amount": )" +
              std::to_string(i == winner ? amount : 5) + R"(, "Probability": )" + (i == winner ? "1" : "0") + "}";
  }
  return R"({"ProbabilityChangeIncrement": 0, "BonusInfos": [)" + prizes + "]}";
}

class RouletteDialogTest : public testing_support::GameStartTest {
 protected:
  void SetUp() override {
    StartGame();
    ASSERT_TRUE(RunToFirstScreen());
    ASSERT_TRUE(CloseFirstLevelMessage());
    ASSERT_TRUE(RunUntil([] {
      auto* router = ScreensRouter::Instance();
      return router->CurrentScreen().Value() == Corvane::Screens::Screen::Game && !router->HasLockScreen() &&
             !DialogsManager::Instance()->HasActiveDialog();
    }));
  }
  void TearDown() override {
    kiln::Input::Reset();
    GameStartTest::TearDown();
  }
  static auto& Roulette() { return GameSettings::Instance().ZavaruZuvudSettings; }
  ZavaruZuvudDialogController* Open(const std::string& layer) {
    RemoteConfigUtils::SaveFile("rl_didera_bonus_settings_v2", layer);
    Roulette().Update();
    auto* dialog = DialogsManager::Instance()->ShowZavaruZuvudDialog();
    engine.RunFor(1.0);
    return dialog;
  }
  static void NoAdSpinsLeft() {
    kiln::PlayerPrefs::SetInt(Corvane::Models::Data::PlayerPrefsKeys::kDideraRewardedSpinsCount, 0);
  }
  static float WheelAngle(ZavaruZuvudDialogController& dialog) {
    const float z = dialog.RouletteRectTransform->LocalEulerAngles().z;
    return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f);
  }
};

TEST(RouletteWheel, TheTargetAngleLiesInTheWinnersSpan) {
  // 8 sectors, w = 3: s = 45, A in [-945, -900], resting between 135 and 180 degrees.
  EXPECT_FLOAT_EQ(ZavaruZuvudDialogController::TargetAngle(8, 3, 0), -945);
  EXPECT_FLOAT_EQ(ZavaruZuvudDialogController::TargetAngle(8, 3, 45), -900);
  EXPECT_FLOAT_EQ(ZavaruZuvudDialogController::TargetAngle(6, 0, 10), 10 - 1080);
}

TEST_F(RouletteDialogTest, ACoinPrizeStopsTheWheelOnItsSectorAndKeepsTheDialogOpen) {
  ZavaruZuvudDialogController* dialog = Open(OnlyPrize(3, "Coins", 40));
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->RouletteSectors.size(), 8u);
  const int spins = Roulette().SpinsCount();
  ASSERT_GT(spins, 0);
  dialog->rewardedButton->OnClick();
  dialog->Spin(false);  // a second request while the wheel turns is ignored
  EXPECT_TRUE(dialog->Locked());
  EXPECT_FALSE(dialog->IsCancelable());
  engine.RunFor(4.0);
  EXPECT_FALSE(dialog->Locked());
  EXPECT_TRUE(dialog->IsDialogOpen());
  EXPECT_EQ(Roulette().SpinsCount(), spins - 1);
  const float angle = WheelAngle(*dialog);
  EXPECT_GE(angle, 135.0f - 0.01f);
  EXPECT_LE(angle, 180.0f + 0.01f);

  for (int left = Roulette().SpinsCount(); left > 0; --left) {
    dialog->rewardedButton->OnClick();
    engine.RunFor(4.0);
  }
  EXPECT_EQ(Roulette().SpinsCount(), 0);
  EXPECT_TRUE(dialog->buySpinButton->ActiveSelf()) << "the buy button once the free spins are gone";
}

TEST_F(RouletteDialogTest, WithoutFreeSpinsAnAdPaysTheSpinAndOnlyItsSuccessTurnsTheWheel) {
  ZavaruZuvudDialogController* dialog = Open(OnlyPrize(1, "Coins", 10));
  ASSERT_NE(dialog, nullptr);
  Roulette().SpinsCount(0);
  const int ads = Roulette().RewardedSpinsCount();
  ASSERT_GT(ads, 0);
  auto* button = dialog->rewardedButton.Get();
  button->RewardCallback(false, true);
  EXPECT_FALSE(dialog->Locked()) << "a failed or cancelled ad turns nothing";
  button->RewardCallback(true, true);
  EXPECT_TRUE(dialog->Locked());
  engine.RunFor(4.0);
  EXPECT_EQ(Roulette().SpinsCount(), 0) << "an ad spin leaves the free spins alone";
  EXPECT_EQ(Roulette().RewardedSpinsCount(), ads - 1);

  NoAdSpinsLeft();
  dialog->UpdateView();
  button->OnClick();
  EXPECT_FALSE(dialog->Locked()) << "no attempts left: a toast, no spin";
  EXPECT_FALSE(button->GetGameObject().ActiveSelf()) << "the spin button hides without free or ad spins";
}

TEST_F(RouletteDialogTest, AHintOrNonePrizeHidesTheDialogAndReopensItUnlockingTheScreen) {
  // Columns: the prize type; a None prize queues nothing on the board, a lightning
  // opens one letter of the first level (a rocket would solve it).
  for (const char* type : {"None", "LightningHint"}) {
    ZavaruZuvudDialogController* dialog = Open(OnlyPrize(5, type, 1));
    ASSERT_NE(dialog, nullptr) << type;
    dialog->Spin(false);
    engine.RunFor(4.1);  // the spin, the pulse and the hiding (3.9 s), not yet the 0.8 s delay
    EXPECT_TRUE(dialog->AwaitingReopen()) << type;
    EXPECT_TRUE(ScreensRouter::Instance()->HasLockScreen()) << type;
    EXPECT_TRUE(RunUntil([dialog] { return !dialog->AwaitingReopen(); }, 10)) << type;
    EXPECT_FALSE(ScreensRouter::Instance()->HasLockScreen()) << type << ": no lock left behind";
    EXPECT_TRUE(dialog->IsDialogOpen()) << type;
    EXPECT_FLOAT_EQ(dialog->contentCanvasGroup->alpha, 1.0f) << type;
    dialog->CloseDialog(false);
    engine.RunFor(0.5);
  }
}

TEST_F(RouletteDialogTest, AHintPrizeOnASolvedLevelClosesTheDialog) {
  auto* router = ScreensRouter::Instance();
  auto* game = dynamic_cast<Corvane::Screens::Game::GameScreenController*>(
      router->Screens.at(Corvane::Screens::Screen::Game).Get());
  ASSERT_NE(game, nullptr);
  ZavaruZuvudDialogController* dialog = Open(OnlyPrize(2, "RocketHint", 1));
  ASSERT_NE(dialog, nullptr);
  dialog->Spin(false);
  engine.RunFor(2.0);
  // The last word is found while the wheel turns.
  for (auto& word : game->crosswordController->GetLevelInfo()->Words) word.IsGuessed = true;
  ASSERT_EQ(game->crosswordController->GetUnguessedWordsCount(), 0);
  engine.RunFor(2.0);
  EXPECT_FALSE(dialog->IsDialogOpen());
  EXPECT_FALSE(router->HasLockScreen());
}

}  // namespace
