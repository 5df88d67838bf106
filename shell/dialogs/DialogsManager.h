#pragma once
// Opens, stacks and closes every dialog of the game. It is the pool of dialog
// objects (one kind per DialogType, templates registered as "Dialogs/..." prefabs),
// keeps the stack of the non-silent dialogs that are up (last = top), raises the four
// global dialog events on which screens and panels switch their own touch input,
// hides the game-screen banner under dialogs that cover it, and holds the current
// toast and waiting spinner.
//
// Features never make or activate a dialog themselves: they call a typed show
// operation, which returns the dialog (or null when nothing opened) so that the
// caller can follow its events for that one showing.
//
// Event order for one non-silent dialog:
//   open:  OnDialogOpenStart -> dialog OnOpenStart -> show time -> dialog OnOpen ->
//          OnDialogOpen -> the caller's onShowComplete
//   close: OnDialogCloseStart -> dialog OnCloseStart -> show time -> dialog OnClose ->
//          back to the pool -> off the stack -> OnDialogClose
// A silent dialog (toast, spinner) raises the same events except OnDialogClose.
// A dialog closed with animation before its show time ran out still raises its OnOpen
// and runs the caller's onShowComplete when that time runs out, but raises no
// OnDialogOpen: the screens behind it keep their input off until it has closed.
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "commerce/offers/RejectionDialogType.h"
#include "commerce/offers/SaleOffersSet.h"
#include "commerce/store/StoreBundleItem.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "foundation/BaseGameObjectPool.h"
#include "meta/rewards/ReceiveItemInfo.h"
#include "meta/rewards/ReceiveItemsDialogType.h"
#include "shell/dialogs/BaseDialogController.h"
#include "shell/dialogs/DialogType.h"
#include "shell/dialogs/NotificationIconType.h"

namespace Corvane::Dialogs {

class ChaptersDialogController;
class CheatPanelDialogController;
class DailyBonusDialogController;
class DailyLevelChestInfoDialogController;
class DailyLevelIntroDialogController;
class DailyLevelOpenChestDialogController;
class DailyLevelTutorialDialogController;
class DictionaryDialogController;
class ExitDialogController;
class ExtraCoinsOfferDialogController;
class ExtraWordsDialogController;
class LevelCompleteDialogController;
class LoadingDialogController;
class LockScreenDialogController;
class NoAdsDialogController;
class NotificationDialogController;
class PiggyBankDialogController;
class PlacementOffersSetDialogControllerBase;
class PredictionDialogController;
class QuestDialogController;
class RateUsDialogController;
class ReceiveItemsDialogController;
class RejectionConfirmationDialogController;
class RewardDialogController;
class RewardedCoinsButtonConfirmationDialogController;
class ShopDialog;
class SimpleReceiveItemsDialogController;
class TermsOfUseDialogController;
class TutorialDialogController;
class UpdateDialogController;
class WaitingDialogController;
class WelcomeGiftDialogController;
class WordDescriptionDialogController;
class ZavaruZuvudDialogController;

class DialogsManager
    : public Corvane::Models::Pool::BaseGameObjectPool<BaseDialogController, DialogsManager> {
 public:
  using DialogCallback = BaseDialogController::DialogCallback;

  // Scene data: the dialog templates, one per opened DialogType.
  std::vector<kiln::Prefab*> dialogsPoolItems;

  kiln::Event<BaseDialogController*> OnDialogOpenStart;
  kiln::Event<BaseDialogController*> OnDialogOpen;
  kiln::Event<BaseDialogController*> OnDialogCloseStart;
  kiln::Event<BaseDialogController*> OnDialogClose;

  // Opens a dialog of the type: the initialisation runs while it is still hidden,
  // before OnDialogOpenStart; onShowComplete after OnDialogOpen. Either may be null.
  // Null (and nothing raised) when a dialog of a type that may not be shown twice is
  // already up, or when the type has no template. The typed operations call this.
  BaseDialogController* ShowDialog(DialogType dialogType, DialogCallback onInitialize = nullptr,
                                   DialogCallback onShowComplete = nullptr);
  // Called only from a dialog's own close.
  void CloseDialog(BaseDialogController* dialogController, bool withAnimation);

  // The back key's first step: false with no dialog up; otherwise closes the top
  // dialog when it is cancelable, and answers true either way (a non-cancelable
  // dialog on top swallows the key).
  bool CloseLastActiveDialog();
  // Closes every cancelable dialog on the stack, top first.
  void CloseAllActiveDialogs();
  // Whether a non-silent dialog is up.
  bool HasActiveDialog() const;
  // Whether a dialog whose class is exactly T (not a subclass) is up.
  template <class T>
  bool IsActiveDialog() const {
    for (const auto& d : activeDialogs_)
      if (d && typeid(*d.Get()) == typeid(T)) return true;
    return false;
  }
  // The non-silent dialogs that are up, bottom first.
  std::vector<BaseDialogController*> ActiveDialogs() const;

  // Toasts: a plain message, or a message with an icon, that closes itself after
  // hideDelay plus a little time per character. A new toast replaces the one showing.
  NotificationDialogController* ShowNotification(const std::string& notificationMessage, float hideDelay);
  NotificationDialogController* ShowNotification(const std::string& notificationMessage,
                                                 NotificationIconType iconType, float hideDelay);
  // Closes the last toast with animation when it still exists.
  void TryCloseNotification();

  // The waiting spinner: at most one is held; a request while one is held is ignored,
  // and a hide closes it only for the same id.
  void ShowWaitingDialog(const std::string& id, bool showBackground, bool showIcon, bool showLoadingText);
  void HideWaitingDialog(const std::string& id);

  // The loading curtain of animated screen switches; closed with its CloseDialog.
  LoadingDialogController* ShowLoadingDialog();
  // An invisible, non-cancelable dialog that swallows every touch and the back key
  // while it is up; opens and closes within the call. Closed with its CloseDialog.
  LockScreenDialogController* ShowLockScreenDialog();

  // The typed show operations: the only way a feature opens a dialog. Each returns
  // the dialog as its class, or null when nothing opened. Data passed "before"
  // reaches the dialog while it is still hidden; "after", once the show has begun.
  LevelCompleteDialogController* ShowLevelCompleteDialog();
  DictionaryDialogController* ShowDictionaryDialog();
  // After: the word.
  WordDescriptionDialogController* ShowWordDescriptionDialog(const std::string& word);
  // After: the text.
  TutorialDialogController* ShowTutorialDialog(const std::string& tutorialText);
  CheatPanelDialogController* ShowCheatPanelDialog();
  ChaptersDialogController* ShowChaptersDialog();
  // Outside the main screen opens the shop dialog with the main screen's shop view;
  // on the main screen switches its pager to the shop panel and returns null.
  ShopDialog* ShowShopDialog();
  // Before: the daily-bonus settings and the placement it was opened from.
  DailyBonusDialogController* ShowDailyBonusDialog(const std::string& placement);
  ZavaruZuvudDialogController* ShowZavaruZuvudDialog();
  PiggyBankDialogController* ShowPiggyBankDialog();
  // Before: always store items.
  ReceiveItemsDialogController* ShowReceiveItemsDialog(
      kiln::Transform* initializeSourceViewTransform, ReceiveItemsDialogType receiveItemsDialogType,
      std::vector<Corvane::Modules::Rewards::ReceiveItemInfo> receiveItems,
      const Corvane::Modules::Shop::StoreBundleItem* purchaseInformation);
  ExtraWordsDialogController* ShowExtraWordsDialog();
  // The custom sale for the set whose DialogId is exactly "CustomSaleDialog", the
  // offers-set dialog for any other id; after: the set and the placement. Null when a
  // custom sale is already up.
  PlacementOffersSetDialogControllerBase* ShowPlacementSaleDialog(const Corvane::Modules::Offers::SaleOffersSet& salesSet,
                                                                  const std::string& activatedFromPlacement);
  RateUsDialogController* ShowRateUsDialog();
  // Before: the caller's store flag is passed on.
  DailyLevelOpenChestDialogController* ShowDailyLevelOpenChestDialog(
      kiln::Transform* initializeSourceViewTransform, ReceiveItemsDialogType receiveItemsDialogType,
      std::vector<Corvane::Modules::Rewards::ReceiveItemInfo> receiveItems, int keyCount, bool isStoreItems);
  DailyLevelIntroDialogController* ShowDailyLevelIntroDialog();
  // Null once the dialog has been shown (it records that itself as it shows).
  DailyLevelTutorialDialogController* ShowDailyLevelTutorialDialog();
  DailyLevelChestInfoDialogController* ShowDailyLevelChestInfoDialog();
  RewardedCoinsButtonConfirmationDialogController* ShowRewardedCoinsButtonConfirmationDialog();
  ExtraCoinsOfferDialogController* ShowExtraCoinsOfferDialog();
  // Null once the gift has been shown or while it is not available.
  WelcomeGiftDialogController* ShowWelcomeGiftDialog();
  QuestDialogController* ShowQuestDialog();
  // Before: one reward and the resource id its grant is reported under.
  SimpleReceiveItemsDialogController* ShowSimpleReceiveItemsDialog(
      kiln::Transform* initializeSourceViewTransform, ReceiveItemsDialogType receiveItemsDialogType,
      const Corvane::Modules::Rewards::ReceiveItemInfo& receiveItems,
      Corvane::Modules::Analytics::AnalyticsController::ResourceId resourceId);
  ExitDialogController* ShowExitDialog();
  // Null once the terms have been shown.
  TermsOfUseDialogController* ShowTermsOfUseDialog();
  UpdateDialogController* ShowUpdateDialog();
  // After: the no-ads settings and where it was opened from.
  NoAdsDialogController* ShowNoAdsDialog(const std::string& openFrom);
  // After: the coins, the message "Dialog.Reward.OfferWall.Complete" and the close callback.
  RewardDialogController* ShowRewardDialog(int count, std::function<void()> onClose);
  // Draws a fresh reward from the prediction's current gift container on every call;
  // before: the drawn items as store items.
  PredictionDialogController* ShowPredictionDialog();
  // Before: the kind, the bundle and the two callbacks.
  RejectionConfirmationDialogController* ShowRejectionConfirmationDialog(
      Corvane::Modules::Offers::RejectionDialogType dialogType,
      const Corvane::Modules::Shop::StoreBundleItem* rejectionBundle, std::function<void(bool)> getButtonActionOnSuccess,
      std::function<void()> actionOnReject);
  // Before: the kind, the offers set and the button callback.
  RejectionConfirmationDialogController* ShowRejectionConfirmationDialog(
      Corvane::Modules::Offers::RejectionDialogType dialogType,
      const Corvane::Modules::Offers::SaleOffersSet& rejectionOffersSet,
      std::function<void(RejectionConfirmationDialogController*)> getButtonAction);

 protected:
  std::vector<kiln::Prefab*> poolItems() const override { return dialogsPoolItems; }
  int CreateCount() const override { return 1; }

 private:
  // The manager's close-complete step.
  void OnDialogCloseComplete(BaseDialogController* dialog);
  BaseDialogController* Top() const;
  // Opens the type and hands back its class; `initialize` runs before the show.
  template <class T>
  T* Open(DialogType type, std::function<void(T*)> initialize = nullptr);

  std::vector<kiln::Ref<BaseDialogController>> activeDialogs_;
  kiln::Ref<NotificationDialogController> notification_;
  kiln::Ref<WaitingDialogController> waitingDialog_;
};

}  // namespace Corvane::Dialogs
