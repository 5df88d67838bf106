/*
 * Runs the receive-items dialog as a state machine: Locked while animations play, ReadyForOpen
 * until a tap opens the container, Opened until a tap collects. InitializeDialog sets the items,
 * bundle and container and must come before PlayShowDialogAnimation, whose flight leads to
 * OnIntroAnimationComplete. Opening builds the item views, and CollectAndClose sends their icons
 * flying and closes the dialog. The views point into items_, and ProcessBonus unlocks items
 * through them, so items_ must not be resized while views are in use.
 */
#include "meta/rewards/ReceiveItemsDialogController.h"

#include <memory>
#include <string>

#include "commerce/ConfirmationDialogSettings.h"
#include "commerce/store/PurchasesHelper.h"
#include "data/settings/GameSettings.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/tween/Tweening.h"
#include "shell/effects/collect/CollectItemsVfxManager.h"
#include "foundation/localization/Localization.h"
#include "shell/screens/ScreensRouter.h"

namespace Corvane::Dialogs {

namespace {
using Corvane::Modules::Rewards::ReceiveItemInfo;
using Corvane::Views::Rewards::ReceiveItemView;
// Share of the collecting flights after which the screen's input is let go.
constexpr float kCollectUnlockAt = 0.6f;

// Falls back to the key itself, so a button still has text when no localization is loaded.
std::string Localized(const char* key) {
  auto* localization = Extensions::Localization::Localization::Instance();
  auto* controller = localization ? localization->Controller() : nullptr;
  return controller ? controller->Get(key) : std::string(key);
}

void SetActive(const kiln::Ref<kiln::GameObject>& object, bool active) {
  if (kiln::GameObject* o = object.Get()) o->SetActive(active);
}
}  // namespace

// The dialog is pooled, so traces of its last use are undone here: containers are hidden, the
// bonus can be claimed again and taps are ignored until the intro ends.
void ReceiveItemsDialogController::OnInitializePoolItem() {
  for (auto& [kind, view] : containerSourceViews)
    if (auto* v = view.Get()) v->GetGameObject().SetActive(false);
  if (auto* button = rewardedButtonWithCount.Get()) button->rewardedCallback = this;
  bonusProcessed_ = false;
  dialogState_ = DialogState::Locked;
}

// The handles are dropped so that a container's events no longer reach a dialog that is back in
// the pool.
void ReceiveItemsDialogController::OnReleasePoolItem() {
  introComplete_.Reset();
  openComplete_.Reset();
  ItemsReceived.Clear();
}

void ReceiveItemsDialogController::InitializeDialog(kiln::Transform* initializeSourceViewTransform,
                                                    ReceiveItemsDialogType receiveItemsDialogType,
                                                    std::vector<ReceiveItemInfo> receiveItems, bool isStoreItems,
                                                    const Corvane::Modules::Shop::StoreBundleItem* purchaseInformation) {
  kind_ = receiveItemsDialogType;
  items_ = std::move(receiveItems);
  bundle_.reset();
  // A copy, so the caller's bundle need not outlive this call.
  if (purchaseInformation) bundle_ = *purchaseInformation;
  source_ = initializeSourceViewTransform;
  isStoreItems_ = isStoreItems;

  // The old subscriptions go before a new container is chosen; otherwise a second initialization
  // could leave the dialog listening to two.
  container_.Reset();
  introComplete_.Reset();
  openComplete_.Reset();
  auto found = containerSourceViews.find(kind_);
  if (found != containerSourceViews.end() && found->second.Get()) {
    container_ = found->second;
    container_->GetGameObject().SetActive(true);
    container_->InitializeView();
    introComplete_ = container_->IntroAnimationComplete.Add([this] { OnIntroAnimationComplete(); });
    openComplete_ = container_->OpenAnimationComplete.Add([this] { OnOpenAnimationComplete(); });
  } else {
    // The dialog carries on without a container: the show and open steps then call the completion
    // handlers themselves.
    kiln::Log::Error("[ReceiveItemsDialogController] no container view for " + kiln::EnumName(kind_));
  }

  // Buying the bundle grants exactly the locked items; the settings' bundle stays as it was.
  if (bundle_) {
    // With 50 free coins and 2 locked hints, the list ends up holding the 2 hints alone.
    bundle_->Containers.clear();
    for (const ReceiveItemInfo& item : items_)
      if (item.IsLocked) bundle_->Containers.push_back({kiln::EnumName(item.ItemType), item.Amount});
  }

  // The children are walked from the last to the first, so removing one does not shift the indices
  // still to be visited.
  itemViews_.clear();
  if (kiln::Transform* list = receivedItemsList.Get())
    for (int i = list->ChildCount() - 1; i >= 0; --i) kiln::Destroy(&list->GetChild(i)->GetGameObject());

  // NeedPurchaseButton has already checked the button, its text and the bundle, which is why they
  // are used here without tests.
  if (NeedPurchaseButton()) {
    purchaseButtonText->SetText(Localized("Dialog.ReceiveItems.Button.Iap") + "\n" +
                                bundle_->DescriptionPayment.CurrentPayment.Price);
  } else if (rewardedButton.Get() && rewardedButtonWithCount.Get() && bundle_) {
    rewardedButtonWithCount->Init(*bundle_, "Dialog.ReceiveItems.Button.Rewarded");
  }
  UpdateControlButtons();
}

bool ReceiveItemsDialogController::NeedPurchaseButton() const {
  return purchaseButton.Get() && purchaseButtonText.Get() && bundle_ && bundle_->ItsPurchase();
}

kiln::Sequence ReceiveItemsDialogController::PlayShowDialogAnimation(DialogCallback onShowComplete) {
  if (auto* container = container_.Get()) {
    kiln::Transform* source = source_.Get();
    // Without a source the flight starts at the world origin at full scale. It runs alongside the
    // base class's show animation, whose sequence is the one returned.
    container->PlayIntroAnimation(source ? source->Position() : kiln::Vector3{},
                                  source ? source->LocalScale() : kiln::Vector3{1, 1, 1}, sourceViewContainer.Get());
  } else {
    // Without a container there is no flight to wait for.
    OnIntroAnimationComplete();
  }
  return BaseDialogController::PlayShowDialogAnimation(std::move(onShowComplete));
}

void ReceiveItemsDialogController::OnIntroAnimationComplete() {
  // The state first, so the buttons show for the state the flight leads to (the open
  // button in ReadyForOpen).
  dialogState_ = onIntroAnimationCompleteDialogState;
  UpdateControlButtons();
  // A dialog set to go straight to Opened has no opening tap, so its items are revealed now;
  // storing them is left to Collect.
  if (dialogState_ == DialogState::Opened) OnOpenAnimationComplete();
}

void ReceiveItemsDialogController::OnClick() {
  switch (dialogState_) {
    case DialogState::Locked: return;
    case DialogState::ReadyForOpen:
      // Locked before anything starts, so a second tap during the opening does nothing.
      dialogState_ = DialogState::Locked;
      OnOpenContainer();
      return;
    case DialogState::Opened: Collect(); return;
  }
}

// The free rewards are stored as the container opens, before the player collects them, so the
// later flight is only a picture of what has already been granted.
void ReceiveItemsDialogController::OnOpenContainer() {
  PlayContainerOpenAnimation();
  UpdateControlButtons();
  StoreReceivedItems();
}

void ReceiveItemsDialogController::PlayContainerOpenAnimation() {
  if (auto* container = container_.Get()) container->PlayOpenAnimation();
  else OnOpenAnimationComplete();
}

void ReceiveItemsDialogController::StoreReceivedItems() {
  // Locked items are passed over here and wait for ProcessBonus or the purchase. When
  // isStoreItems_ is false nothing is granted, yet ItemsReceived is still raised.
  if (isStoreItems_)
    for (const ReceiveItemInfo& item : items_)
      if (!item.IsLocked) item.StoreItemToInventory(AnalyticResourceId(), true);
  ItemsReceived.Raise();
}

// Adds no animation of its own and asks for the standard view; setting the flag to true makes the
// caller skip that view.
kiln::Sequence ReceiveItemsDialogController::ShowReceiveItem(const ReceiveItemInfo&, bool& skipBaseSetupForItemShow) {
  skipBaseSetupForItemShow = false;
  return kiln::Tweening::NewSequence();
}

void ReceiveItemsDialogController::OnOpenAnimationComplete() {
  // Reveals are appended, not joined, so the items come out one by one: three standard views of
  // 0.3 s take 0.9 s.
  kiln::Sequence reveal = kiln::Tweening::NewSequence();
  // Taken by reference because each view keeps the item's address; a copy would be gone after its
  // pass through the loop.
  for (ReceiveItemInfo& item : items_) {
    bool skip = false;
    kiln::Sequence own = ShowReceiveItem(item, skip);
    if (own.IsActive()) reveal.Append(own);
    if (skip) continue;
    kiln::GameObject* object = itemViewTemplate
                                   ? kiln::Instantiate(*itemViewTemplate, receivedItemsList.Get(), true)
                                   : kiln::GameObject::Create("ReceiveItem", receivedItemsList.Get());
    // The template may already carry the view with its scene fields; one is added only if it does
    // not.
    auto* view = object->GetComponent<ReceiveItemView>();
    if (!view) view = object->AddComponent<ReceiveItemView>();
    view->Initialize(&item);
    itemViews_.emplace_back(view);
    reveal.Append(view->ShowAnimation(sourceViewContainer.Get()));
  }
  kiln::Ref<ReceiveItemsDialogController> self = this;
  reveal.OnComplete([self] {
    if (auto* dialog = self.Get()) {
      // After an opening tap the state has been Locked up to here, so collecting has to wait for
      // the last item.
      dialog->dialogState_ = DialogState::Opened;
      dialog->UpdateControlButtons();
    }
  });
}

void ReceiveItemsDialogController::Collect() {
  // On this path OnOpenContainer has not run, so nothing has been stored yet.
  if (onIntroAnimationCompleteDialogState == DialogState::Opened) StoreReceivedItems();
  // A star box whose bonus is still unclaimed asks once more before closing. The first callback
  // grants the bonus and leaves this dialog open; the second collects and closes.
  if (kind_ == ReceiveItemsDialogType::StarsBox && !bonusProcessed_ && bundle_) {
    kiln::Ref<ReceiveItemsDialogController> self = this;
    BaseDialogController* confirmation = nullptr;
    const bool shown = Corvane::Models::Data::Settings::GameSettings::Instance()
                           .ConfirmationDialogSettings.TryShowRejectionConfirmationDialog(
                               Corvane::Modules::Offers::RejectionDialogType::StarBox, *bundle_,
                               [self](bool isFromIap) {
                                 if (auto* dialog = self.Get()) dialog->ProcessBonus(isFromIap);
                               },
                               [self] {
                                 if (auto* dialog = self.Get()) dialog->CollectAndClose();
                               },
                               confirmation);
    if (shown && confirmation) {
      // While the confirmation is up its own ad button gets the rewards; this
      // dialog's button comes back to it once the confirmation has closed.
      auto* button = rewardedButtonWithCount.Get();
      if (!button) return;
      button->rewardedCallback = nullptr;
      // The confirmation holds these subscriptions, so the handlers reach this dialog through a
      // Ref and do nothing if it has gone.
      confirmation->KeepUntilReleased(confirmation->OnCloseStart.Add([self](BaseDialogController*) {
        auto* dialog = self.Get();
        if (auto* b = dialog ? dialog->rewardedButtonWithCount.Get() : nullptr)
          b->Init(*dialog->bundle_, b->LabelKey());
      }));
      confirmation->KeepUntilReleased(confirmation->OnClose.Add([self](BaseDialogController*) {
        auto* dialog = self.Get();
        if (auto* b = dialog ? dialog->rewardedButtonWithCount.Get() : nullptr) b->rewardedCallback = dialog;
      }));
      return;
    }
  }
  CollectAndClose();
}

void ReceiveItemsDialogController::CollectAndClose() {
  // Both a tap and the confirmation can lead here; the check and the lock after it let one of them
  // through.
  if (dialogState_ != DialogState::Opened) return;
  dialogState_ = DialogState::Locked;
  // Stays true only if no view shows coins, locked ones included: two different hints give true, a
  // hint and coins give false.
  bool oneItem = true;
  for (auto& ref : itemViews_)
    if (ReceiveItemView* view = ref.Get(); view && view->Info()->ItemType == Corvane::Models::PlayerItem::Coins)
      oneItem = false;
  kiln::Sequence flights = kiln::Tweening::NewSequence();
  auto& vfx = Corvane::Views::VFX::Common::CollectItems::CollectItemsVfxManager::Instance();
  for (auto& ref : itemViews_) {
    ReceiveItemView* view = ref.Get();
    // An item still locked was not granted, so it does not fly.
    if (!view || view->Info()->IsLocked) continue;
    kiln::Tween flight = vfx.Show(view->Info()->ItemType, view->IconTransform()->Position(), view->Info()->Amount,
                                  Corvane::Views::VFX::VfxType::CollectItems, false, oneItem);
    // Joined flights run together, so the duration read below is that of the longest.
    if (flight.IsActive()) flights.Join(flight);
  }
  auto* router = Corvane::Screens::ScreensRouter::Instance();
  if (router) {
    router->LockScreen();
    // Three hooks can call release, and they share this flag: the first call clears it and
    // unlocks, the others return. One LockScreen is thus matched by one UnlockScreen.
    auto held = std::make_shared<bool>(true);
    auto release = [held] {
      if (!*held) return;
      *held = false;
      if (auto* r = Corvane::Screens::ScreensRouter::Instance()) r->UnlockScreen();
    };
    // Needs the full duration, so it comes after all the joins. If the longest flight takes 2 s,
    // input returns at 1.2 s; the kill hook covers flights that are cut off earlier.
    flights.InsertCallback(kCollectUnlockAt * flights.Duration(), release);
    flights.OnComplete(release);
    flights.OnKill(release);
  }
  CloseDialog();
  // The state is Locked by now, so this hides all four buttons while the dialog closes.
  UpdateControlButtons();
}

// A failed ad changes nothing, so the player can try again. Passing false makes ProcessBonus store
// the items, as no purchase has granted them.
void ReceiveItemsDialogController::RewardCallback(bool isSuccess, bool) {
  if (isSuccess) ProcessBonus(false);
}

void ReceiveItemsDialogController::OnBonusBuy() {
  if (!bundle_) return;
  kiln::Ref<ReceiveItemsDialogController> self = this;
  Corvane::Modules::Purchases::PurchasesCallback callback;
  // Passing true unlocks the views without storing, because the purchase itself grants the locked
  // items listed in the bundle.
  callback.BeforeAwardingCallback = [self](bool success) {
    auto* dialog = self.Get();
    // A purchase that ends after the dialog has closed only grants (PurchasesHelper does).
    if (success && dialog && dialog->GetGameObject().ActiveInHierarchy() && dialog->IsDialogOpen())
      dialog->ProcessBonus(true);
  };
  callback.AfterAwardingCallback = [](bool, kiln::Sequence rewardAnimation) {
    // The dialog shows its own unlock instead.
    if (rewardAnimation.IsActive()) rewardAnimation.Kill(false);
  };
  Corvane::Modules::Purchases::PurchasesHelper::BuyProductId(*bundle_, std::move(callback),
                                                             Corvane::Audio::AudioActionType::ChaptersClick);
}

void ReceiveItemsDialogController::ProcessBonus(bool isFromIap) {
  // An ad, a purchase and the confirmation can all end here; the first one wins, so the locked
  // items are not stored twice.
  if (bonusProcessed_) return;
  bonusProcessed_ = true;
  SetActive(rewardedButton, false);
  SetActive(purchaseButton, false);
  for (auto& ref : itemViews_) {
    ReceiveItemView* view = ref.Get();
    if (!view || !view->Info()->IsLocked) continue;
    if (!isFromIap) view->Info()->StoreItemToInventory(AnalyticResourceId(), true);
    // The animations are not chained, so all locks open at the same time.
    view->UnlockAnimation();
    // This writes into items_ itself, so CollectAndClose will let the item fly with the others.
    view->Info()->IsLocked = false;
  }
}

// Must be called after a change of state, bundle or bonusProcessed_, since the buttons do not
// follow by themselves. The rewarded and purchase buttons exclude each other through
// NeedPurchaseButton.
void ReceiveItemsDialogController::UpdateControlButtons() {
  const bool opened = dialogState_ == DialogState::Opened;
  SetActive(openButton, dialogState_ == DialogState::ReadyForOpen);
  // Without a bundle there is nothing for the rewarded button to pay for: it stays hidden.
  SetActive(rewardedButton, opened && !NeedPurchaseButton() && bundle_.has_value() && !bonusProcessed_);
  SetActive(purchaseButton, opened && NeedPurchaseButton() && !bonusProcessed_);
  SetActive(closeButton, opened);
}

}  // namespace Corvane::Dialogs
