/*
 * Takes dialogs from the pool, keeps the open non-silent ones as a stack and returns each to the
 * pool when its close finishes. The typed show operations open through Open, which wraps
 * ShowDialog and casts the result; a close starts in the dialog, passes through CloseDialog and
 * ends in OnDialogCloseComplete. The stack decides which dialog takes input and whether the banner
 * is hidden. Data reaches a dialog either through an initializer that runs while it is inactive or
 * by a call on the returned pointer once the show has begun.
 */
#include "shell/dialogs/DialogsManager.h"

#include <algorithm>
#include <optional>

#include "analytics/AnalyticsController.h"
#include "engine/GameObject.h"
#include "commerce/ads/RewardedCoinsButtonConfirmationDialogController.h"
#include "commerce/noads/NoAdsDialogController.h"
#include "commerce/offers/ExtraCoinsOfferDialogController.h"
#include "commerce/offers/PlacementOffersSetDialogController.h"
#include "commerce/offers/RejectionConfirmationDialogController.h"
#include "commerce/offers/ShopSalesDialog.h"
#include "commerce/shop/ShopDialog.h"
#include "data/settings/GameSettings.h"
#include "data/settings/common/giftcontainer/GiftContainerInfoHelper.h"
#include "debug/CheatPanelDialogController.h"
#include "game/dialogs/DictionaryDialogController.h"
#include "game/dialogs/ExtraWordsDialogController.h"
#include "game/dialogs/LevelCompleteDialogController.h"
#include "game/dialogs/TutorialDialogController.h"
#include "game/dialogs/WordDescriptionDialogController.h"
#include "meta/chapters/ChaptersDialogController.h"
#include "meta/dailybonus/DailyBonusDialogController.h"
#include "meta/dailylevel/DailyLevelChestInfoDialogController.h"
#include "meta/dailylevel/DailyLevelIntroDialogController.h"
#include "meta/dailylevel/DailyLevelOpenChestDialogController.h"
#include "meta/dailylevel/DailyLevelTutorialDialogController.h"
#include "meta/piggybank/PiggyBankDialogController.h"
#include "meta/prediction/PredictionDialogController.h"
#include "meta/quests/QuestDialogController.h"
#include "meta/rateus/RateUsDialogController.h"
#include "meta/rewards/ReceiveItemsDialogController.h"
#include "meta/rewards/RewardDialogController.h"
#include "meta/rewards/SimpleReceiveItemsDialogController.h"
#include "meta/roulette/ZavaruZuvudDialogController.h"
#include "meta/update/UpdateDialogController.h"
#include "meta/welcomegift/WelcomeGiftDialogController.h"
#include "shell/dialogs/BannerSwitchDialogComponent.h"
#include "shell/dialogs/DialogsHelper.h"
#include "shell/dialogs/ExitDialogController.h"
#include "shell/dialogs/LoadingDialogController.h"
#include "shell/dialogs/LockScreenDialogController.h"
#include "shell/dialogs/NotificationDialogController.h"
#include "shell/dialogs/TermsOfUseDialogController.h"
#include "shell/dialogs/WaitingDialogController.h"
#include "shell/mainscreen/MainScreenController.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Dialogs {

namespace {
// Answers null both for a null dialog and for one without the component, so callers need a single
// test and dialogs without the component leave the banner alone.
BannerSwitchDialogComponent* BannerSwitch(BaseDialogController* dialog) {
  return dialog ? dialog->GetGameObject().GetComponent<BannerSwitchDialogComponent>() : nullptr;
}
}  // namespace

BaseDialogController* DialogsManager::ShowDialog(DialogType dialogType, DialogCallback onInitialize,
                                                 DialogCallback onShowComplete) {
  // Only the stack is searched, so a toast or spinner is not refused here. A dialog that is
  // closing still counts until OnDialogCloseComplete takes it off, so asking for the same
  // single-instance type during its close animation answers null.
  for (const auto& active : activeDialogs_) {
    BaseDialogController* d = active.Get();
    if (d && d->GetDialogType() == dialogType && !d->CanBeShowedMultipleTimes()) return nullptr;
  }
  BaseDialogController* dialog = GetPoolItem(dialogType);
  if (!dialog) {
    kiln::Log::Error("[DialogsManager] no dialog template for " + kiln::EnumName(dialogType));
    return nullptr;
  }
  kiln::GameObject& object = dialog->GetGameObject();
  // Deactivated first, so that the initializer and the listeners of OnDialogOpenStart work on a
  // hidden object; it is activated only after both have run. The move to last sibling places it
  // after the dialogs opened earlier under the same parent.
  object.SetActive(false);
  object.GetTransform().SetAsLastSibling();
  if (onInitialize) onInitialize(dialog);
  OnDialogOpenStart.Raise(dialog);
  object.SetActive(true);

  // The show can finish after the manager is gone, so the callback holds a Ref and tests it
  // instead of capturing this. The caller's onShowComplete runs whether or not the manager still
  // exists.
  kiln::Ref<DialogsManager> self = this;
  dialog->ShowDialog([self, onShowComplete = std::move(onShowComplete)](BaseDialogController* shown) {
    // A dialog whose close began before its show time ran out does not tell the
    // screens to take input again; its close will.
    if (DialogsManager* manager = self.Get())
      if (shown->IsDialogOpen()) manager->OnDialogOpen.Raise(shown);
    if (onShowComplete) onShowComplete(shown);
  });

  if (BannerSwitchDialogComponent* banner = BannerSwitch(dialog)) banner->TryHideBanner();
  // Must run before the push on the next line: Top() still answers the dialog underneath, whereas
  // afterwards it would answer the new one. With A up and B opening, A loses its input if B needs
  // the lock and keeps it otherwise.
  if (BaseDialogController* top = Top()) top->SetInteractable(!dialog->IsNeedLock());
  // Silent dialogs stay off the stack, so HasActiveDialog, the back key and CloseAllActiveDialogs
  // do not see them.
  if (!dialog->IsSilent()) activeDialogs_.emplace_back(dialog);
  // Reached by silent dialogs too, but not by refused requests or missing templates, which have
  // returned earlier.
  Corvane::Modules::Analytics::AnalyticsController::Instance()->TrackShowDialog(dialogType);
  return dialog;
}

// Only announces the close and hands the animation to the dialog; the pool, the stack, the input
// and the banner are dealt with when the dialog calls back. A null dialog is ignored.
void DialogsManager::CloseDialog(BaseDialogController* dialogController, bool withAnimation) {
  if (!dialogController) return;
  OnDialogCloseStart.Raise(dialogController);
  // Held as a Ref because an animated close can outlast the manager, in which case the completion
  // step is skipped.
  kiln::Ref<DialogsManager> self = this;
  dialogController->CloseDialog(
      [self](BaseDialogController* closed) {
        if (DialogsManager* manager = self.Get()) manager->OnDialogCloseComplete(closed);
      },
      withAnimation);
}

// Settles the state after a close, with the event last: a listener of OnDialogClose finds the
// dialog off the stack and the one below taking input again, so it can open the same type without
// being refused by ShowDialog.
void DialogsManager::OnDialogCloseComplete(BaseDialogController* dialog) {
  // Read before the release, while the dialog is still in use.
  bool silent = dialog->IsSilent();
  ReleasePoolItem(dialog);
  // A silent dialog was never pushed, so there is no stack entry to remove and no dialog below to
  // unlock.
  if (silent) return;
  // Searched by identity from the top, because the closing dialog need not be the top one: a lower
  // dialog can finish its close first.
  auto it = std::find_if(activeDialogs_.rbegin(), activeDialogs_.rend(),
                         [dialog](const kiln::Ref<BaseDialogController>& d) { return d.Get() == dialog; });
  // A reverse iterator's base() lies one element after the one it refers to, so the step with
  // std::next yields the forward iterator erase needs. In [A, B, C] with B found, it.base() is at
  // C, while std::next(it) refers to A and its base() is at B.
  if (it != activeDialogs_.rend()) activeDialogs_.erase(std::next(it).base());
  // The closed dialog asks for the banner back first, then the new top dialog may hide it again.
  // In the reverse order the banner could end up showing under a dialog that covers it.
  if (BannerSwitchDialogComponent* banner = BannerSwitch(dialog)) banner->TryShowBanner();
  if (BaseDialogController* top = Top()) {
    top->SetInteractable(true);
    if (BannerSwitchDialogComponent* banner = BannerSwitch(top)) banner->TryHideBanner();
  }
  OnDialogClose.Raise(dialog);
}

// Walks down from the newest entry and passes over refs that answer null, so a destroyed dialog
// neither counts as the top nor ends the search.
BaseDialogController* DialogsManager::Top() const {
  for (auto it = activeDialogs_.rbegin(); it != activeDialogs_.rend(); ++it)
    if (BaseDialogController* d = it->Get()) return d;
  return nullptr;
}

bool DialogsManager::CloseLastActiveDialog() {
  BaseDialogController* top = Top();
  if (!top) return false;
  // Goes through the dialog's own close, which calls the manager's CloseDialog in turn. The true
  // below means the key was used, not that something closed.
  if (top->IsCancelable()) top->CloseDialog(true);
  return true;
}

void DialogsManager::CloseAllActiveDialogs() {
  // A close that completes within the call erases from activeDialogs_ and would invalidate the
  // iterators of a loop over it, so the loop runs over a copy. A dialog destroyed meanwhile leaves
  // a null ref in the copy and is skipped.
  std::vector<kiln::Ref<BaseDialogController>> snapshot = activeDialogs_;
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it)
    if (BaseDialogController* d = it->Get())
      if (d->IsCancelable()) d->CloseDialog(true);
}

bool DialogsManager::HasActiveDialog() const { return Top() != nullptr; }

// Null refs are left out, so the result can be shorter than the stack. It is a snapshot and does
// not follow later opens and closes.
std::vector<BaseDialogController*> DialogsManager::ActiveDialogs() const {
  std::vector<BaseDialogController*> out;
  for (const auto& d : activeDialogs_)
    if (d) out.push_back(d.Get());
  return out;
}

NotificationDialogController* DialogsManager::ShowNotification(const std::string& notificationMessage,
                                                                float hideDelay) {
  auto* toast = Open<NotificationDialogController>(
      DialogType::Notification,
      [notificationMessage, hideDelay](NotificationDialogController* d) { d->Initialize(notificationMessage, hideDelay); });
  // The handle follows the latest request: it becomes null when nothing opened, and
  // TryCloseNotification then does nothing.
  notification_ = toast;
  return toast;
}

NotificationDialogController* DialogsManager::ShowNotification(const std::string& notificationMessage,
                                                                NotificationIconType iconType, float hideDelay) {
  auto* toast = Open<NotificationDialogController>(
      DialogType::Notification, [notificationMessage, iconType, hideDelay](NotificationDialogController* d) {
        d->Initialize(notificationMessage, iconType, hideDelay);
      });
  notification_ = toast;
  return toast;
}

void DialogsManager::TryCloseNotification() {
  if (NotificationDialogController* toast = notification_.Get()) toast->CloseDialog(true);
}

void DialogsManager::ShowWaitingDialog(const std::string& id, bool showBackground, bool showIcon,
                                       bool showLoadingText) {
  // The held ref decides here, not the id: while the spinner for "a" is held, a request for "b" is
  // dropped, and a later hide for "b" leaves the spinner of "a" up.
  if (waitingDialog_) return;
  auto* waiting = Open<WaitingDialogController>(DialogType::Waiting);
  waitingDialog_ = waiting;
  if (waiting) waiting->InitializeDialog(id, showBackground, showIcon, showLoadingText);
}

void DialogsManager::HideWaitingDialog(const std::string& id) {
  WaitingDialogController* waiting = waitingDialog_.Get();
  if (!waiting || !waiting->IsWaitIap(id)) return;
  waiting->CloseDialog(true);
  // Cleared at once instead of when the animation ends, so that a new waiting request is accepted
  // while the old spinner is still closing.
  waitingDialog_.Reset();
}

LoadingDialogController* DialogsManager::ShowLoadingDialog() { return Open<LoadingDialogController>(DialogType::Loading); }

LockScreenDialogController* DialogsManager::ShowLockScreenDialog() {
  return Open<LockScreenDialogController>(DialogType::LockScreen);
}

// Bridges the typed operations and the untyped ShowDialog. The class is checked twice: in the
// relay, where a mismatch skips the initializer, and on the result, where it is logged and
// answered with null. The casts need complete classes, which is why the headers of the dialogs
// opened here are included above.
template <class T>
T* DialogsManager::Open(DialogType type, std::function<void(T*)> initialize) {
  // Stays empty when no initializer was given; ShowDialog tests for that before calling it.
  DialogCallback relay;
  if (initialize)
    relay = [initialize = std::move(initialize)](BaseDialogController* d) {
      if (auto* typed = dynamic_cast<T*>(d)) initialize(typed);
    };
  BaseDialogController* dialog = ShowDialog(type, std::move(relay));
  if (!dialog) return nullptr;
  auto* typed = dynamic_cast<T*>(dialog);
  if (!typed) kiln::Log::Error("[DialogsManager] the template of " + kiln::EnumName(type) + " has another dialog class");
  return typed;
}

LevelCompleteDialogController* DialogsManager::ShowLevelCompleteDialog() {
  return Open<LevelCompleteDialogController>(DialogType::LevelComplete);
}

DictionaryDialogController* DialogsManager::ShowDictionaryDialog() {
  return Open<DictionaryDialogController>(DialogType::Dictionary);
}

WordDescriptionDialogController* DialogsManager::ShowWordDescriptionDialog(const std::string& word) {
  auto* dialog = Open<WordDescriptionDialogController>(DialogType::WordDescription);
  // Runs after ShowDialog has returned, so listeners of OnDialogOpenStart see the dialog before it
  // has this word. Data they need would have to go through the initializer instead.
  if (dialog) dialog->InitializeDialog(word);
  return dialog;
}

TutorialDialogController* DialogsManager::ShowTutorialDialog(const std::string& tutorialText) {
  auto* dialog = Open<TutorialDialogController>(DialogType::Tutorial);
  if (dialog) dialog->InitializeDialog(tutorialText);
  return dialog;
}

CheatPanelDialogController* DialogsManager::ShowCheatPanelDialog() {
  return Open<CheatPanelDialogController>(DialogType::CheatPanel);
}

ChaptersDialogController* DialogsManager::ShowChaptersDialog() {
  return Open<ChaptersDialogController>(DialogType::Chapters);
}

ShopDialog* DialogsManager::ShowShopDialog() {
  using Corvane::Screens::Screen;
  using Corvane::Screens::ScreensRouter;
  ScreensRouter* router = ScreensRouter::Instance();
  if (router->CurrentScreen().Value() != Screen::Main) {
    auto* dialog = Open<ShopDialog>(DialogType::Shop);
    // The pooled object may have served an earlier opening, so the shop is set up anew each time.
    if (dialog) dialog->ReInit();
    return dialog;
  }
  auto it = router->Screens.find(Screen::Main);
  // When the main screen is not registered, or has another class, the request ends without any
  // effect.
  if (it != router->Screens.end())
    if (auto* main = dynamic_cast<Corvane::Screens::Main::MainScreenController*>(it->second.Get()))
      main->ShowScreen(Corvane::Screens::MainScreenPanel::Shop, true);
  // Null on this path does not mean a refusal: the shop appears as a panel of the main screen, so
  // there is no dialog whose events the caller could follow.
  return nullptr;
}

DailyBonusDialogController* DialogsManager::ShowDailyBonusDialog(const std::string& placement) {
  return Open<DailyBonusDialogController>(DialogType::DailyBonus, [placement](DailyBonusDialogController* d) {
    // Passes the address of the settings held by the GameSettings singleton, not a copy.
    d->InitializeDialog(&Corvane::Models::Data::Settings::GameSettings::Instance().DailyBonusSettings, placement);
  });
}

ZavaruZuvudDialogController* DialogsManager::ShowZavaruZuvudDialog() {
  return Open<ZavaruZuvudDialogController>(DialogType::ZavaruZuvud);
}

PiggyBankDialogController* DialogsManager::ShowPiggyBankDialog() {
  return Open<PiggyBankDialogController>(DialogType::PiggyBank);
}

ReceiveItemsDialogController* DialogsManager::ShowReceiveItemsDialog(
    kiln::Transform* initializeSourceViewTransform, ReceiveItemsDialogType receiveItemsDialogType,
    std::vector<Corvane::Modules::Rewards::ReceiveItemInfo> receiveItems,
    const Corvane::Modules::Shop::StoreBundleItem* purchaseInformation) {
  // Resolved only when the initializer runs, so a source view destroyed before that arrives as
  // null.
  kiln::Ref<kiln::Transform> source = initializeSourceViewTransform;
  // The optional keeps "no purchase" apart from a real bundle and lets the initializer own its
  // copy. The pointer passed on refers to that copy, which lives no longer than the ShowDialog
  // call.
  std::optional<Corvane::Modules::Shop::StoreBundleItem> bundle;
  if (purchaseInformation) bundle = *purchaseInformation;
  return Open<ReceiveItemsDialogController>(
      DialogType::ReceiveItems, [source, receiveItemsDialogType, receiveItems, bundle](ReceiveItemsDialogController* d) {
        d->InitializeDialog(source.Get(), receiveItemsDialogType, receiveItems, true, bundle ? &*bundle : nullptr);
      });
}

ExtraWordsDialogController* DialogsManager::ShowExtraWordsDialog() {
  return Open<ExtraWordsDialogController>(DialogType::ExtraWords);
}

PlacementOffersSetDialogControllerBase* DialogsManager::ShowPlacementSaleDialog(
    const Corvane::Modules::Offers::SaleOffersSet& salesSet, const std::string& activatedFromPlacement) {
  DialogType type = salesSet.DialogId == "CustomSaleDialog" ? DialogType::CustomSale : DialogType::OffersSet;
  // Opened as the shared base class, so one cast and one InitializeDialog call serve both types.
  auto* dialog = Open<PlacementOffersSetDialogControllerBase>(type);
  if (dialog) dialog->InitializeDialog(salesSet, activatedFromPlacement);
  return dialog;
}

RateUsDialogController* DialogsManager::ShowRateUsDialog() { return Open<RateUsDialogController>(DialogType::RateUs); }

DailyLevelOpenChestDialogController* DialogsManager::ShowDailyLevelOpenChestDialog(
    kiln::Transform* initializeSourceViewTransform, ReceiveItemsDialogType receiveItemsDialogType,
    std::vector<Corvane::Modules::Rewards::ReceiveItemInfo> receiveItems, int keyCount, bool isStoreItems) {
  // Guarded by a Ref as in ShowReceiveItemsDialog; the items, the key count and the flag are
  // captured by value.
  kiln::Ref<kiln::Transform> source = initializeSourceViewTransform;
  return Open<DailyLevelOpenChestDialogController>(
      DialogType::DailyLevelOpenChest,
      [source, receiveItemsDialogType, receiveItems, keyCount, isStoreItems](DailyLevelOpenChestDialogController* d) {
        d->InitializeDialog(source.Get(), receiveItemsDialogType, receiveItems, keyCount, isStoreItems);
      });
}

DailyLevelIntroDialogController* DialogsManager::ShowDailyLevelIntroDialog() {
  return Open<DailyLevelIntroDialogController>(DialogType::DailyLevelIntro);
}

DailyLevelTutorialDialogController* DialogsManager::ShowDailyLevelTutorialDialog() {
  // Tested before Open, so a repeated request takes nothing from the pool, raises no event and is
  // not reported to analytics.
  if (DialogsHelper::IsDialogShown(DialogType::DailyLevelTutorial)) return nullptr;
  return Open<DailyLevelTutorialDialogController>(DialogType::DailyLevelTutorial);
}

DailyLevelChestInfoDialogController* DialogsManager::ShowDailyLevelChestInfoDialog() {
  return Open<DailyLevelChestInfoDialogController>(DialogType::DailyLevelChestInfo);
}

RewardedCoinsButtonConfirmationDialogController* DialogsManager::ShowRewardedCoinsButtonConfirmationDialog() {
  return Open<RewardedCoinsButtonConfirmationDialogController>(DialogType::RewardedCoinsButtonConfirmation);
}

ExtraCoinsOfferDialogController* DialogsManager::ShowExtraCoinsOfferDialog() {
  return Open<ExtraCoinsOfferDialogController>(DialogType::ExtraCoinsOffer);
}

WelcomeGiftDialogController* DialogsManager::ShowWelcomeGiftDialog() {
  // The availability is asked only while the gift has not been recorded as shown.
  if (DialogsHelper::IsDialogShown(DialogType::WelcomeGift) || !WelcomeGiftDialogController::IsDialogAvailable())
    return nullptr;
  return Open<WelcomeGiftDialogController>(DialogType::WelcomeGift);
}

QuestDialogController* DialogsManager::ShowQuestDialog() { return Open<QuestDialogController>(DialogType::Quest); }

SimpleReceiveItemsDialogController* DialogsManager::ShowSimpleReceiveItemsDialog(
    kiln::Transform* initializeSourceViewTransform, ReceiveItemsDialogType receiveItemsDialogType,
    const Corvane::Modules::Rewards::ReceiveItemInfo& receiveItems,
    Corvane::Modules::Analytics::AnalyticsController::ResourceId resourceId) {
  kiln::Ref<kiln::Transform> source = initializeSourceViewTransform;
  return Open<SimpleReceiveItemsDialogController>(
      DialogType::SimpleReceiveItems,
      [source, receiveItemsDialogType, receiveItems, resourceId](SimpleReceiveItemsDialogController* d) {
        d->InitializeDialog(source.Get(), receiveItemsDialogType, receiveItems, resourceId);
      });
}

ExitDialogController* DialogsManager::ShowExitDialog() { return Open<ExitDialogController>(DialogType::Exit); }

TermsOfUseDialogController* DialogsManager::ShowTermsOfUseDialog() {
  // Only reads the record; this operation does not write it itself.
  if (DialogsHelper::IsDialogShown(DialogType::TermsOfUse)) return nullptr;
  return Open<TermsOfUseDialogController>(DialogType::TermsOfUse);
}

UpdateDialogController* DialogsManager::ShowUpdateDialog() { return Open<UpdateDialogController>(DialogType::Update); }

NoAdsDialogController* DialogsManager::ShowNoAdsDialog(const std::string& openFrom) {
  auto* dialog = Open<NoAdsDialogController>(DialogType::NoAds);
  if (dialog) dialog->InitializeDialog(&Corvane::Models::Data::Settings::GameSettings::Instance().NoAdsSettings, openFrom);
  return dialog;
}

RewardDialogController* DialogsManager::ShowRewardDialog(int count, std::function<void()> onClose) {
  auto* dialog = Open<RewardDialogController>(DialogType::Reward);
  // The callback is handed over only when a dialog opened. If null is returned, onClose is dropped
  // without being run.
  if (dialog) dialog->InitializeDialog(count, "Dialog.Reward.OfferWall.Complete", std::move(onClose));
  return dialog;
}

PredictionDialogController* DialogsManager::ShowPredictionDialog() {
  using Corvane::Models::Data::Settings::Common::GiftContainer::GiftContainerInfoHelper;
  std::vector<Corvane::Modules::Rewards::ReceiveItemInfo> reward;
  const auto* container =
      Corvane::Models::Data::Settings::GameSettings::Instance().PredictionGameEventSettings.CurrentPredictionContainerInfo();
  // Has to come before the draw, which dereferences the container.
  if (!container) {
    // Never a prediction drawn from nothing.
    kiln::Log::Warning("[DialogsManager] no prediction container fits the player's level; the prediction is not opened");
    return nullptr;
  }
  // Drawn once before the opening and captured, so the dialog receives finished items. If Open
  // then answers null, the drawn items are simply discarded, as nothing is granted here.
  reward = GiftContainerInfoHelper::GenerateRandomReward(*container);
  return Open<PredictionDialogController>(DialogType::Prediction, [reward](PredictionDialogController* d) {
    // A prediction starts from no source view and involves no purchase, hence the two nulls.
    d->InitializeDialog(nullptr, ReceiveItemsDialogType::Prediction, reward, true, nullptr);
  });
}

RejectionConfirmationDialogController* DialogsManager::ShowRejectionConfirmationDialog(
    Corvane::Modules::Offers::RejectionDialogType dialogType,
    const Corvane::Modules::Shop::StoreBundleItem* rejectionBundle, std::function<void(bool)> getButtonActionOnSuccess,
    std::function<void()> actionOnReject) {
  // Copied as in ShowReceiveItemsDialog, so a null bundle reaches the dialog as null and a real
  // one as a pointer to the initializer's own copy.
  std::optional<Corvane::Modules::Shop::StoreBundleItem> bundle;
  if (rejectionBundle) bundle = *rejectionBundle;
  return Open<RejectionConfirmationDialogController>(
      DialogType::RejectionConfirmation,
      [dialogType, bundle, getButtonActionOnSuccess, actionOnReject](RejectionConfirmationDialogController* d) {
        d->InitializeDialog(dialogType, bundle ? &*bundle : nullptr, getButtonActionOnSuccess, actionOnReject);
      });
}

// Shares its dialog type with the overload above, so unless the dialog may be shown several times,
// one opened by either overload makes the other answer null. The offers set is captured by value,
// so the initializer does not depend on the caller's object.
RejectionConfirmationDialogController* DialogsManager::ShowRejectionConfirmationDialog(
    Corvane::Modules::Offers::RejectionDialogType dialogType,
    const Corvane::Modules::Offers::SaleOffersSet& rejectionOffersSet,
    std::function<void(RejectionConfirmationDialogController*)> getButtonAction) {
  return Open<RejectionConfirmationDialogController>(
      DialogType::RejectionConfirmation,
      [dialogType, rejectionOffersSet, getButtonAction](RejectionConfirmationDialogController* d) {
        d->InitializeDialog(dialogType, rejectionOffersSet, getButtonAction);
      });
}

}  // namespace Corvane::Dialogs
