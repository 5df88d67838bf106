#pragma once
// The dialog that opens a reward container. The container flies in from where it was
// tapped (Locked), waits for a tap (ReadyForOpen), opens and stores the items that are
// not locked, reveals them one by one, and on the next tap (Opened) flies them to the
// HUD and closes; the back key cannot cancel it. Locked items are unlocked once per
// opening, by a rewarded ad (stored here) or a purchase of the offered bundle (granted
// by PurchasesHelper, only revealed here); locked items left locked are dropped.
//
// ItemsReceived is raised once per opening when the items are stored (whether or not
// this dialog stores them itself); its subscribers are dropped with the dialog's
// return to its pool, so a feature's subscription lasts one opening.
#include <map>
#include <optional>
#include <vector>

#include "analytics/AnalyticsController.h"
#include "commerce/ads/IRewardedCallback.h"
#include "commerce/shop/ShopRewardedButton.h"
#include "commerce/store/StoreBundleItem.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Prefab.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "meta/rewards/BaseReceiveItemContainerSourceView.h"
#include "meta/rewards/ReceiveItemInfo.h"
#include "meta/rewards/ReceiveItemView.h"
#include "meta/rewards/ReceiveItemsDialogType.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class ReceiveItemsDialogController : public BaseDialogController, public Corvane::Modules::Ads::IRewardedCallback {
 public:
  enum class DialogState { Locked = 0, ReadyForOpen = 1, Opened = 2 };
  using ResourceId = Corvane::Modules::Analytics::AnalyticsController::ResourceId;

  // Template fields (each button may be missing).
  kiln::Ref<kiln::Transform> receivedItemsList;
  kiln::Prefab* itemViewTemplate = nullptr;
  kiln::Ref<kiln::RectTransform> sourceViewContainer;
  std::map<ReceiveItemsDialogType, kiln::Ref<Corvane::Views::Rewards::BaseReceiveItemContainerSourceView>>
      containerSourceViews;
  kiln::Ref<kiln::GameObject> openButton;
  kiln::Ref<kiln::GameObject> rewardedButton;
  kiln::Ref<kiln::GameObject> purchaseButton;
  kiln::Ref<kiln::RichTextLabel> purchaseButtonText;
  kiln::Ref<Corvane::Views::Shop::ShopRewardedButton> rewardedButtonWithCount;
  kiln::Ref<kiln::GameObject> closeButton;
  DialogState onIntroAnimationCompleteDialogState = DialogState::ReadyForOpen;

  kiln::Event<> ItemsReceived;

  DialogType GetDialogType() const override { return DialogType::ReceiveItems; }
  bool IsCancelable() const override { return false; }
  kiln::Sequence PlayShowDialogAnimation(DialogCallback onShowComplete) override;

  // The rewarded button's outcome: a success unlocks the locked items (stored here).
  void RewardCallback(bool isSuccess, bool fromRewarded) override;
  // Keeps the kind, the items, a copy of the bundle (or none) whose contents become
  // exactly the locked items, the transform the container flies from and whether this
  // dialog stores the items; readies the container and the buttons.
  virtual void InitializeDialog(kiln::Transform* initializeSourceViewTransform,
                                ReceiveItemsDialogType receiveItemsDialogType,
                                std::vector<Corvane::Modules::Rewards::ReceiveItemInfo> receiveItems, bool isStoreItems,
                                const Corvane::Modules::Shop::StoreBundleItem* purchaseInformation);

  // Bound to the container, the open button and the collect button.
  void OnClick();
  // Bound to the purchase button.
  void OnBonusBuy();
  // Plays the container's open animation alone.
  void PlayContainerOpenAnimation();

  // A purchase button with its label, a bundle, and the bundle is bought with money.
  bool NeedPurchaseButton() const;

  DialogState State() const { return dialogState_; }
  ReceiveItemsDialogType GetReceiveItemsDialogType() const { return kind_; }
  const std::vector<Corvane::Modules::Rewards::ReceiveItemInfo>& ReceiveItems() const { return items_; }
  bool IsStoreItems() const { return isStoreItems_; }
  const std::optional<Corvane::Modules::Shop::StoreBundleItem>& PurchaseInformation() const { return bundle_; }
  kiln::Transform* SourceViewTransform() const { return source_.Get(); }
  bool BonusProcessed() const { return bonusProcessed_; }
  const std::vector<kiln::Ref<Corvane::Views::Rewards::ReceiveItemView>>& ItemViews() const { return itemViews_; }

 protected:
  // For a container opened in several taps, which takes each tap but the last.
  void SetDialogState(DialogState state) { dialogState_ = state; }
  virtual void OnIntroAnimationComplete();
  virtual void OnOpenAnimationComplete();
  virtual void OnOpenContainer();
  virtual void StoreReceivedItems();
  // A subclass's own showing of an item; `skipBaseSetupForItemShow` leaves out the
  // item view. The base: an empty sequence and no skip.
  virtual kiln::Sequence ShowReceiveItem(const Corvane::Modules::Rewards::ReceiveItemInfo& item,
                                         bool& skipBaseSetupForItemShow);
  virtual void UpdateControlButtons();
  virtual ResourceId AnalyticResourceId() const { return ResourceId::StarBox; }

 private:
  // Unlocks the locked items once per opening; from a purchase they are only revealed.
  void ProcessBonus(bool isFromIap);
  void Collect();
  void CollectAndClose();

  ReceiveItemsDialogType kind_ = ReceiveItemsDialogType::StarsBox;
  std::vector<Corvane::Modules::Rewards::ReceiveItemInfo> items_;
  bool isStoreItems_ = false;
  std::optional<Corvane::Modules::Shop::StoreBundleItem> bundle_;
  kiln::Ref<kiln::Transform> source_;
  kiln::Ref<Corvane::Views::Rewards::BaseReceiveItemContainerSourceView> container_;
  DialogState dialogState_ = DialogState::Locked;
  std::vector<kiln::Ref<Corvane::Views::Rewards::ReceiveItemView>> itemViews_;
  bool bonusProcessed_ = false;
  kiln::Subscription introComplete_, openComplete_;
 protected:
  void OnInitializePoolItem() override;
  void OnReleasePoolItem() override;
};

}  // namespace Corvane::Dialogs
