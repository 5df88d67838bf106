/*
 * Drives the dictionary, word description and extra words dialogs through a real DialogsManager,
 * by calling their click handlers and running engine frames. The base fixture registers the three
 * prefabs and writes the settings the dialogs depend on, so a test that changes a setting does it
 * before showing its dialog. ExtraWordsTest builds on that fixture and adds the inventory count
 * that becomes the amount to pay. Settings, progress, inventory and the web view record are
 * reached through singletons or statics, so values set in one place are seen by the dialogs
 * without being passed in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commerce/ads/AdsManager.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shell/effects/VfxTemplates.h"
#include "shell/effects/collect/CollectItemVfxAnchor.h"
#include "shell/effects/collect/CollectItemsVfxManager.h"
#include "shell/effects/collect/ICollectItemVfxTarget.h"
#include "game/dialogs/DictionaryDialogController.h"
#include "game/dialogs/ExtraWordsDialogController.h"
#include "game/dialogs/GameDialogTemplates.h"
#include "game/dialogs/WordDescriptionDialogController.h"
#include "sdk/ads/LocalRewardedProvider.h"
#include "sdk/webview/WebViewObject.h"
#include "shell/dialogs/DialogsManager.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Dialogs::DialogsManager;
using Corvane::Dialogs::DialogType;
using Corvane::Dialogs::DictionaryDialogController;
using Corvane::Dialogs::ExtraWordsDialogController;
using Corvane::Dialogs::GameDialogTemplates;
using Corvane::Dialogs::WordDescriptionDialogController;
using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::PlayerInventory;
using Corvane::Models::Data::Settings::GameSettings;

class GameDialogsTest : public testing_support::EngineTest {
 protected:
  GameDialogsTest() {
    auto& settings = GameSettings::Instance();
    settings.GamePlaySettings.GameDictionaryMaxWordsCount = 4;
    // The placeholder stands twice in the address, so a replacement that stopped after the first
    // one would show up in the loaded address.
    settings.GamePlaySettings.GameWordDescriptionUrls = {{"en", "https://en.example/wiki/{0}?from={0}"}};
    settings.ExtraWordsSettings.MinimumAmountWordsToDouble = 5;
    auto& prefabs = engine.Prefabs();
    kiln::Prefab& dictionary = prefabs.Register("Dialogs/DictionaryDialog", GameDialogTemplates::BuildDictionary);
    kiln::Prefab& description = prefabs.Register("Dialogs/WordDescriptionDialog", GameDialogTemplates::BuildWordDescription);
    kiln::Prefab& extra = prefabs.Register("Dialogs/ExtraWordsDialog", GameDialogTemplates::BuildExtraWords);
    auto* managerObject = kiln::GameObject::Create("Dialogs");
    // The object stays inactive until the pool items are assigned, so whatever the manager does on
    // activation finds all three prefabs.
    managerObject->SetActive(false);
    managerObject->AddComponent<kiln::RectTransform>();
    manager = managerObject->AddComponent<DialogsManager>();
    manager->dialogsPoolItems = {&dictionary, &description, &extra};
    managerObject->SetActive(true);
    // The record of loaded addresses is static and is compared as a whole list, so an address left
    // by another test would break the comparison. It is cleared here and again in the destructor.
    WebView::WebViewObject::ClearRecord();
  }
  ~GameDialogsTest() override { WebView::WebViewObject::ClearRecord(); }

  DialogsManager* manager = nullptr;
};

TEST_F(GameDialogsTest, TheDictionaryListsTheFoundWordsNewestFirstInUpperCase) {
  auto& progress = PlayerGameProgress::Instance();
  auto* empty = manager->ShowDictionaryDialog();
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->infoMessage->ActiveSelf());
  // With no words found the rows still exist, but they are inactive and the info message takes
  // their place.
  for (const auto& row : empty->Rows()) EXPECT_FALSE(row->GetGameObject().ActiveSelf());
  empty->CloseDialog(false);
  Frames(2);

  // Five words go in against a limit of four: hug, the oldest, drops out, and the other four are
  // listed from tea back to ugh.
  for (const char* word : {"hug", "ugh", "straße", "ёж", "tea"}) progress.AddWordToGameDictionary(word);
  auto* dialog = manager->ShowDictionaryDialog();
  ASSERT_EQ(dialog->Rows().size(), 4u);
  EXPECT_FALSE(dialog->infoMessage->ActiveSelf());
  std::vector<std::string> shown, kept;
  for (const auto& row : dialog->Rows()) {
    ASSERT_TRUE(row->GetGameObject().ActiveSelf());
    shown.push_back(row->wordText->GetText());
    kept.push_back(row->Word());
  }
  // Upper case applies to the label only. The Cyrillic ё becomes Ё, while ß has no single-letter
  // capital in this conversion and stays as it is; Word() keeps the stored spelling, which the
  // description needs.
  EXPECT_EQ(shown, (std::vector<std::string>{"TEA", "ЁЖ", "STRAßE", "UGH"}));
  EXPECT_EQ(kept, (std::vector<std::string>{"tea", "ёж", "straße", "ugh"}));

  // A tap opens the description of the word as stored.
  dialog->Rows()[2]->OnWordClick();
  Frames(60);
  WordDescriptionDialogController* description = nullptr;
  // The tap returns nothing, so the opened dialog is looked up by type among the active ones.
  for (auto* up : manager->ActiveDialogs())
    if (auto* found = dynamic_cast<WordDescriptionDialogController*>(up)) description = found;
  ASSERT_NE(description, nullptr);
  EXPECT_EQ(description->Word(), "straße");
}

TEST_F(GameDialogsTest, TheDictionarySizeSettingIsHeldToASaneRange) {
  auto& settings = GameSettings::Instance();
  // The setting lives in a singleton, so the old value is remembered and put back at the end.
  // RowsCount() is static and reads the setting directly, so no dialog has to be shown: -3 gives 0
  // and a billion gives kMaxRows.
  const int kept = settings.GamePlaySettings.GameDictionaryMaxWordsCount;
  settings.GamePlaySettings.GameDictionaryMaxWordsCount = -3;
  EXPECT_EQ(DictionaryDialogController::RowsCount(), 0);
  settings.GamePlaySettings.GameDictionaryMaxWordsCount = 1'000'000'000;
  EXPECT_EQ(DictionaryDialogController::RowsCount(), DictionaryDialogController::kMaxRows);
  settings.GamePlaySettings.GameDictionaryMaxWordsCount = kept;
}

TEST_F(GameDialogsTest, TheDescriptionLoadsTheEncodedAddressAndHidesItsPanelWhenLoaded) {
  // The word is percent-encoded byte by byte from its UTF-8 form, so ß becomes the two bytes C3
  // 9F. In the next case a space becomes %20 and a literal plus becomes %2B, which keeps the two
  // apart in a query. An empty template gives an empty address.
  EXPECT_EQ(WordDescriptionDialogController::DescriptionUrl("https://x/{0}", "straße"), "https://x/stra%C3%9Fe");
  EXPECT_EQ(WordDescriptionDialogController::DescriptionUrl("https://x/{0}", "ёж a+b"), "https://x/%D1%91%D0%B6%20a%2Bb");
  EXPECT_EQ(WordDescriptionDialogController::DescriptionUrl("", "hug"), "");

  auto* dialog = manager->ShowWordDescriptionDialog("straße");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->titleText->GetText(), "STRAßE");
  EXPECT_EQ(dialog->CurrentWebView(), nullptr) << "the web view comes once the show animation is over";
  Frames(30);
  ASSERT_NE(dialog->CurrentWebView(), nullptr);
  EXPECT_EQ(WebView::WebViewObject::LoadedUrls(),
            std::vector<std::string>{"https://en.example/wiki/stra%C3%9Fe?from=stra%C3%9Fe"});
  Frames(2);
  EXPECT_FALSE(dialog->loadingPanel->ActiveSelf()) << "the page has finished";

  // The back key reaching the web view closes the dialog; the view goes with it.
  EXPECT_FALSE(dialog->CurrentWebView()->BackKey());
  Frames(30);
  EXPECT_FALSE(dialog->IsDialogOpen());
  EXPECT_EQ(dialog->CurrentWebView(), nullptr);
}

TEST_F(GameDialogsTest, WithoutAnAddressTheLoadingPanelHidesAtOnce) {
  // The addresses must go before the dialog is shown. They need no restoring, because the
  // fixture's constructor writes them again for its next test.
  GameSettings::Instance().GamePlaySettings.GameWordDescriptionUrls.clear();
  auto* dialog = manager->ShowWordDescriptionDialog("hug");
  Frames(30);
  ASSERT_NE(dialog->CurrentWebView(), nullptr);
  // The web view is still created and asked to load an empty address; the panel hides and a
  // warning is logged.
  EXPECT_EQ(WebView::WebViewObject::LoadedUrls(), std::vector<std::string>{""});
  EXPECT_FALSE(dialog->loadingPanel->ActiveSelf());
  EXPECT_TRUE(log.ContainsWarning("no description address"));
}

class ExtraWordsTest : public GameDialogsTest {
 protected:
  // Puts the count into the inventory before showing the dialog, which presents it as its amount
  // (4 reads "+4"), then runs 30 frames so that the opening is over when the test starts tapping.
  ExtraWordsDialogController* Open(int counter) {
    PlayerInventory::Instance().ExtraWordsCount(counter);
    auto* dialog = manager->ShowExtraWordsDialog();
    Frames(30);
    return dialog;
  }
};

// Four words are one short of the minimum of five, so the rewarded button is hidden. Nothing
// subscribes to ReceiveCoins here, so no handler will ever call the done callback, and the dialog
// must close without waiting for it.
TEST_F(ExtraWordsTest, BelowTheThresholdThereIsNoDoublingAndNobodyListeningStillCloses) {
  ExtraWordsDialogController* dialog = Open(4);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->rewardedButtonObject->ActiveSelf());
  EXPECT_EQ(dialog->coinsAmountText->GetText(), "+4");
  dialog->OnGetClick();
  Frames(30);
  EXPECT_FALSE(dialog->IsDialogOpen());
  EXPECT_FALSE(dialog->IsLocked());
}

TEST_F(ExtraWordsTest, TwoRewardedSuccessesPayOnce) {
  ExtraWordsDialogController* dialog = Open(6);
  EXPECT_TRUE(dialog->rewardedButtonObject->ActiveSelf());
  int doubled = 0, paid = 0;
  // The doubling is the subscriber's work, not the dialog's: 6 becomes 12 in the inventory, and
  // the dialog then shows the new count. A second raise would make it 24.
  auto doubling = dialog->RewardedFinished.Add([&] {
    ++doubled;
    PlayerInventory::Instance().ExtraWordsCount(PlayerInventory::Instance().ExtraWordsCount() * 2);
  });
  // Calling done at once stands for a payout that takes no time; the dialog may close after it.
  auto payout = dialog->ReceiveCoins.Add([&](kiln::Transform*, std::function<void()> done) {
    ++paid;
    done();
  });
  dialog->OnRewardedClick();
  EXPECT_TRUE(dialog->IsLocked());
  dialog->OnGetClick();  // ignored while the video runs
  // The callback is called directly, twice, as if the provider had reported the same video two
  // times. Only the first call may raise RewardedFinished.
  dialog->RewardCallback(true, true);
  dialog->RewardCallback(true, true);
  EXPECT_EQ(doubled, 1);
  Tick(0.31f);
  EXPECT_EQ(dialog->coinsAmountText->GetText(), "+12");
  EXPECT_TRUE(dialog->IsDialogOpen()) << "a locked dialog refuses to close";
  dialog->CloseDialog();
  EXPECT_TRUE(dialog->IsDialogOpen());
  // No further tap on Get is made: the payout follows the doubling by itself. A count of 2 would
  // mean that the earlier tap or the repeated callback had also paid.
  Frames(60);
  EXPECT_EQ(paid, 1);
  EXPECT_FALSE(dialog->IsDialogOpen());
}

TEST_F(ExtraWordsTest, AFailedVideoUnlocksAndTheAmountStaysSingle) {
  auto* provider = dynamic_cast<Ads::LocalRewardedProvider*>(Corvane::Modules::Ads::AdsManager::Instance()->Rewarded());
  ASSERT_NE(provider, nullptr);
  // The failure is set before the tap and arrives some frames after it, which is why the lock can
  // be seen first and its release two frames later. The provider belongs to the shared AdsManager,
  // so the flag is reset at the end.
  provider->FailWith(true);
  ExtraWordsDialogController* dialog = Open(6);
  dialog->OnRewardedClick();
  EXPECT_TRUE(dialog->IsLocked());
  Frames(2);
  EXPECT_FALSE(dialog->IsLocked());
  EXPECT_FALSE(dialog->RewardFinished());
  EXPECT_EQ(dialog->coinsAmountText->GetText(), "+6");
  provider->FailWith(false);
}

// Counts how often the effect reports an arrival, so the test can tell a landed flight from one
// that merely ended.
class CountingTarget : public kiln::Component, public Corvane::Views::VFX::Common::CollectItems::ICollectItemVfxTarget {
 public:
  int collected = 0;
  void OnItemCollected() override { ++collected; }
};

TEST_F(ExtraWordsTest, ThePayoutFliesIntoTheCoinCounter) {
  engine.Scenes().Register("Effects", [](kiln::Scene& scene) { Corvane::Views::VFX::VfxTemplates::BuildPool(scene); });
  // Additive loading keeps the objects already created, the dialogs manager among them.
  engine.Scenes().LoadScene("Effects", kiln::LoadSceneMode::Additive);
  auto* counterObject = kiln::GameObject::Create("Coins");
  // Inactive until its items and target are set, so the anchor is complete when it is activated.
  counterObject->SetActive(false);
  counterObject->GetTransform().SetPosition({500, 1800, 0});
  auto* anchor = counterObject->AddComponent<Corvane::Views::VFX::Common::CollectItems::CollectItemVfxAnchor>();
  anchor->items = {Corvane::Models::PlayerItem::Coins};
  auto* target = counterObject->AddComponent<CountingTarget>();
  anchor->collectItemVfxTarget = target;
  counterObject->SetActive(true);

  ExtraWordsDialogController* dialog = Open(3);
  bool landed = false;
  auto payout = dialog->ReceiveCoins.Add([&](kiln::Transform* spawn, std::function<void()> done) {
    // A failed ASSERT inside the lambda leaves only the lambda. The done callback is then never
    // called, and the checks after the frames fail too.
    ASSERT_NE(spawn, nullptr);
    kiln::Tween flight = Corvane::Views::VFX::Common::CollectItems::CollectItemsVfxManager::Instance().Show(
        Corvane::Models::PlayerItem::Coins, spawn->Position(), 3, Corvane::Views::VFX::VfxType::CollectItems, false, false);
    ASSERT_TRUE(flight.IsActive());
    // done is captured by copy because the handler's parameter is gone by the time the flight
    // ends; landed outlives the flight and can be captured by reference.
    flight.OnComplete([&landed, done] {
      landed = true;
      done();
    });
  });
  dialog->OnGetClick();
  // The dialog stays locked from the tap until done is called on landing, so it can't close under
  // coins still in the air.
  EXPECT_TRUE(dialog->IsLocked());
  Frames(180);
  EXPECT_TRUE(landed);
  // The target is told once for the whole payout of 3, not once for each coin.
  EXPECT_EQ(target->collected, 1);
  EXPECT_FALSE(dialog->IsDialogOpen());
}

}  // namespace
