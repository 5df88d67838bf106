/*
 * Takes a daily bonus card from the tap to its reward. A tap passes the order checks in
 * OnItemClick, then ProcessItem sends it straight to GiveRewards, to the store or to an ad;
 * success from the last two returns through OnPaid. Callbacks carry the claim number they started
 * with, and compare it with claim_ before touching the dialog's claim. InitializeDialog has to run
 * before the dialog is shown, because it loads the settings and the page that OnShowDialog draws.
 */
#include "meta/dailybonus/DailyBonusDialogController.h"

#include <exception>
#include <vector>

#include "analytics/AnalyticsHelper.h"
#include "commerce/ads/AdsManager.h"
#include "commerce/store/PurchasesHelper.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "engine/Log.h"
#include "engine/tween/Tweening.h"
#include "foundation/PlatformUtils.h"
#include "meta/dailylevel/DailyLevelOpenChestDialogController.h"
#include "meta/rewards/ReceiveItemsDialogType.h"
#include "shell/TimerController.h"
#include "shell/audio/AudioController.h"
#include "shell/dialogs/DialogsManager.h"
#include "shell/effects/collect/CollectItemsVfxManager.h"

namespace Corvane::Dialogs {

namespace {
using Corvane::Models::Data::PlayerInventory;
using Corvane::Modules::Analytics::AnalyticsHelper;
using Corvane::Modules::DailyBonus::DailyBonusRewardType;
using Corvane::Modules::DailyBonus::DailyBonusType;
using Corvane::Views::DailyBonus::DailyBonusDialogView;
constexpr const char* kLogTag = "[DailyBonusDialogController] ";

bool Online() { return Corvane::Utils::PlatformUtils::IsInternetAvailable(); }

// A purchase or an ad that succeeded once its claim had ended still pays for the card
// when it is still the next one of the same page.
bool GrantLate(int pageIndex, int index, const std::string& placement) {
  auto& settings = Corvane::Models::Data::Settings::GameSettings::Instance().DailyBonusSettings;
  // The page is compared first because card indexes repeat from page to page: card 2 paid on an
  // earlier page must not unlock card 2 of the current one. ClaimCard then refuses a card that is
  // not claimable.
  if (PlayerInventory::Instance().DailyBonusPageIndex() != pageIndex || !settings.ClaimCard(index, placement)) {
    kiln::Log::Warning(std::string(kLogTag) + "a payment for card " + std::to_string(index) +
                       " arrived after its claim ended; the card is no longer the next one");
    return false;
  }
  kiln::Log::Info(std::string(kLogTag) + "a payment for card " + std::to_string(index) +
                  " arrived after its claim ended; the card is granted");
  return true;
}
}  // namespace

// The instance id keeps the tag apart from that of another dialog of this kind, so Kill(Tag())
// stops this dialog's tweens only.
kiln::TweenId DailyBonusDialogController::Tag() const {
  return kiln::TweenId("DailyBonusDialog#" + std::to_string(InstanceId()));
}

void DailyBonusDialogController::InitializeDialog(const Settings* settings, const std::string& placement) {
  settings_ = settings;
  placement_ = placement;
  isPageRegenerated_ = false;
  auto& inventory = PlayerInventory::Instance();
  if (settings_ && Settings::IsCooldownOver() && !inventory.IsDailyBonusPageGenerated())
    isPageRegenerated_ = settings_->GeneratePage();
  // Read after the possible generation, so it is the new page when one was drawn and the stored
  // one otherwise.
  page_ = inventory.DailyBonusPage();
  kiln::Log::Info(std::string(kLogTag) + "InitializeDialog: " + placement + (isPageRegenerated_ ? ", a new page" : ""));
}

void DailyBonusDialogController::OnShowDialog() {
  CancelClaim();
  const bool showHeader = settings_ && settings_->ShowLockedHeaderType;
  const bool showAll = !settings_ || settings_->ShowAllRewards;
  if (auto* content = view.Get()) {
    content->ShowPage(page_, PlayerInventory::Instance().DailyBonusItemIndex(), showHeader, showAll);
    kiln::Ref<DailyBonusDialogController> self = this;
    for (auto& ref : content->items)
      if (ItemView* item = ref.Get()) {
        // The item view keeps this handler, so it holds a reference that is tested on each tap
        // rather than a bare pointer.
        item->onClick = [self](ItemView* clicked, kiln::Vector3 position) {
          if (auto* dialog = self.Get()) dialog->OnItemClick(clicked, position);
        };
        if (auto* header = item->headerView.Get()) header->placementKey = placementKey;
      }
  }
  if (!Settings::IsCooldownOver()) StartTimer();
  AnalyticsHelper::Ads::TrackRewardedButtonShow(placementKey, RewardedState());
}

kiln::Sequence DailyBonusDialogController::PlayShowDialogAnimation(DialogCallback onShowComplete) {
  // The cards' entrance runs beside the base animation and is not part of the returned sequence;
  // its tag lets OnDialogCloseStart stop it.
  kiln::Sequence dialog = BaseDialogController::PlayShowDialogAnimation(std::move(onShowComplete));
  if (auto* content = view.Get())
    content->ShowAnimation(!settings_ || settings_->ShowAllRewards, isPageRegenerated_).SetId(Tag());
  return dialog;
}

kiln::Sequence DailyBonusDialogController::PlayCloseDialogAnimation(std::function<void()> onCloseComplete) {
  if (auto* content = view.Get()) content->CloseAnimation();
  return BaseDialogController::PlayCloseDialogAnimation(std::move(onCloseComplete));
}

void DailyBonusDialogController::OnDialogCloseStart() {
  // Cancelling comes before the kill: a completion callback that still arrives then finds a
  // different claim number and does nothing.
  CancelClaim();
  DropTimer();
  kiln::Tweening::Kill(Tag());
}

void DailyBonusDialogController::OnReleasePoolItem() {
  CancelClaim();
  DropTimer();
  // The views stay with the pooled dialog, so their handlers are cleared here; OnShowDialog sets
  // them again at the next showing.
  if (auto* content = view.Get())
    for (auto& ref : content->items)
      if (ItemView* item = ref.Get()) item->onClick = nullptr;
}

void DailyBonusDialogController::OnItemClick(ItemView* item, kiln::Vector3 iconPosition) {
  // The flag stays set until EndClaim, also through the reward animation, so further taps are
  // ignored meanwhile.
  if (isProcessed_ || !item) return;
  isProcessed_ = true;
  ++claim_;
  if (auto* audio = Corvane::Audio::AudioController::Instance())
    audio->PlayAudioAction(Corvane::Audio::AudioActionType::Default);
  // The position of the view in the content's list is the card's index on the page.
  int index = -1;
  if (auto* content = view.Get())
    for (size_t i = 0; i < content->items.size(); ++i)
      if (content->items[i].Get() == item) index = static_cast<int>(i);
  const int claimed = PlayerInventory::Instance().DailyBonusItemIndex();
  // If the last claimed index is 1, taps on cards 0 and 1 are ignored, card 2 goes on and card 3
  // or later gets the locked toast below. A view with no card on this page is ignored as well.
  if (index < 0 || index >= static_cast<int>(page_.Items.size()) || index <= claimed) {
    EndClaim();
    return;
  }
  if (index > claimed + 1) {
    Toast(kLockedItemKey);
    EndClaim();
    return;
  }
  item_ = item;
  itemIndex_ = index;
  itemPosition_ = iconPosition;
  ProcessItem();
}

void DailyBonusDialogController::ProcessItem() {
  switch (page_.Items[itemIndex_].BonusType()) {
    case DailyBonusType::Inapp:
      if (!Online()) {
        Toast(kNoInternetKey);
        EndClaim();
        return;
      }
      BuyItem();
      return;
    case DailyBonusType::Rewarded:
      // Tracked before the availability check, so a tap that finds no ad is counted too, along
      // with its state.
      AnalyticsHelper::Ads::TrackRewardedButtonClick(placementKey, RewardedState());
      if (!CanShowAd()) {
        OnAdResult(claim_, AdResult::NoInternet);
        return;
      }
      ShowAd();
      return;
    // Nothing has to be paid or watched, so the card is granted in the same call.
    case DailyBonusType::Free:
    case DailyBonusType::None: GiveRewards(); return;
  }
}

void DailyBonusDialogController::BuyItem() {
  // The card grants exactly what it shows, in the step before the store grants
  // anything; the bundle is bought without contents of its own so nothing comes on top.
  Corvane::Modules::Shop::StoreBundleItem bundle = page_.Items[itemIndex_].PaymentItem;
  bundle.Containers.clear();
  // The callback works on copies because its answer can come late: EndClaim resets itemIndex_ to
  // -1, the page can change, and the dialog itself can be gone.
  kiln::Ref<DailyBonusDialogController> self = this;
  const int claim = claim_;
  const int pageIndex = PlayerInventory::Instance().DailyBonusPageIndex();
  const int index = itemIndex_;
  const std::string placement = placement_;
  Corvane::Modules::Purchases::PurchasesCallback callback;
  callback.BeforeAwardingCallback = [self, claim, pageIndex, index, placement](bool success) {
    DailyBonusDialogController* dialog = self.Get();
    if (success) {
      // A living dialog decides in OnPaid between a normal and a late grant; without one the card
      // can only be stored.
      if (dialog) dialog->OnPaid(claim, pageIndex, index);
      else GrantLate(pageIndex, index, placement);
      return;
    }
    kiln::Log::Info(std::string(kLogTag) + "the purchase of card " + std::to_string(index) + " failed");
    // A failure may end only the claim that started this purchase, not one begun by a later tap.
    if (dialog && dialog->claim_ == claim && dialog->isProcessed_) dialog->EndClaim();
  };
  // Started before the store is called, so an answer given inside the call already finds the
  // timeout and can kill it.
  StartClaimTimeout();
  try {
    Corvane::Modules::Purchases::PurchasesHelper::BuyProductId(bundle, std::move(callback),
                                                               Corvane::Audio::AudioActionType::BuyClick);
  } catch (const std::exception& error) {
    kiln::Log::Error(std::string(kLogTag) + "the store failed to start the purchase: " + error.what());
    // The callback may have ended the claim before the exception came, hence the test.
    if (claim_ == claim && isProcessed_) EndClaim();
  }
}

void DailyBonusDialogController::ShowAd() {
  auto* ads = Corvane::Modules::Ads::AdsManager::Instance();
  kiln::Ref<DailyBonusDialogController> self = this;
  const int claim = claim_;
  const int pageIndex = PlayerInventory::Instance().DailyBonusPageIndex();
  const int index = itemIndex_;
  const std::string placement = placement_;
  StartClaimTimeout();
  try {
    ads->Rewarded()->Show(ads->GetPlacement(placementKey), [self, claim, pageIndex, index, placement](bool success) {
      DailyBonusDialogController* dialog = self.Get();
      if (!success) {
        if (dialog) dialog->OnAdResult(claim, AdResult::Failed);
        return;
      }
      if (dialog) dialog->OnPaid(claim, pageIndex, index);
      else GrantLate(pageIndex, index, placement);
    });
  } catch (const std::exception& error) {
    kiln::Log::Error(std::string(kLogTag) + "the ad failed to start: " + error.what());
    // The same exit as a failed ad; OnAdResult ignores it if the claim is already over.
    OnAdResult(claim, AdResult::Failed);
  }
}

void DailyBonusDialogController::OnAdResult(int claim, AdResult result) {
  // Both tests are needed: a timeout leaves claim_ as it was and clears only the flag.
  if (claim != claim_ || !isProcessed_) return;
  // The result covers every reason an ad cannot be shown, so the connection is asked again to pick
  // the text. A failed ad ends the claim without a toast.
  if (result == AdResult::NoInternet) Toast(Online() ? kRewardedNotAvailableKey : kNoInternetKey);
  if (result == AdResult::Success) GiveRewards();
  else EndClaim();
}

void DailyBonusDialogController::OnPaid(int claim, int pageIndex, int index) {
  // The claim is still waiting for this card, so the reward is given with its animations.
  if (claim == claim_ && isProcessed_ && itemIndex_ == index) {
    GiveRewards();
    return;
  }
  // The grant comes first, whatever state the dialog is in. The redraw after it is skipped for a
  // closed dialog and for one busy with another claim.
  if (!GrantLate(pageIndex, index, placement_) || !IsDialogOpen() || isProcessed_) return;
  // The open dialog catches up with the card granted behind it.
  page_ = PlayerInventory::Instance().DailyBonusPage();
  if (auto* content = view.Get()) {
    content->ShowPage(page_, PlayerInventory::Instance().DailyBonusItemIndex(), settings_ && settings_->ShowLockedHeaderType,
                      !settings_ || settings_->ShowAllRewards);
    // Completed at once, so the cards stand in their final state without an entrance.
    content->ShowAnimation(!settings_ || settings_->ShowAllRewards, false).Complete();
  }
  // The late card may have been the first of the page, whose claim starts the cooldown.
  if (!Settings::IsCooldownOver()) StartTimer();
}

void DailyBonusDialogController::GiveRewards() {
  // The payment is settled; left running, the timeout could end the claim in the middle of the
  // reward animation.
  if (claimTimeout_.IsActive()) claimTimeout_.Kill();
  const int index = itemIndex_;
  // The card is claimed before anything is animated, so closing the dialog during the flights
  // costs the player only the show.
  auto items = settings_ ? settings_->ClaimCard(index, placement_) : std::nullopt;
  if (!items) {
    kiln::Log::Error(std::string(kLogTag) + "card " + std::to_string(index) + " could not be claimed");
    EndClaim();
    return;
  }
  ItemView* item = item_.Get();
  // With the view gone, an empty sequence takes its place, so the flights and the completion that
  // ends the claim still have one to hang on.
  kiln::Sequence completed = item ? item->CompletedAnimation() : kiln::Tweening::NewSequence();
  completed.SetId(Tag());
  if (page_.Items[index].View.RewardType() == DailyBonusRewardType::Chest) {
    // Stored above; the chest only shows them.
    DialogsManager::Instance()->ShowDailyLevelOpenChestDialog(&GetTransform(), ReceiveItemsDialogType::DailyBonusChest,
                                                               *items, 0, false);
  } else {
    auto& vfx = Corvane::Views::VFX::Common::CollectItems::CollectItemsVfxManager::Instance();
    for (const auto& reward : *items) {
      kiln::Tween flight = vfx.Show(reward.ItemType, itemPosition_, reward.Amount,
                                    Corvane::Views::VFX::VfxType::CollectItems, false, true);
      // Inserted at time 0, the flights run together with the card's own animation instead of one
      // after another.
      if (flight.IsActive()) completed.Insert(0, flight);
    }
  }
  if (index == 0) StartTimer();
  kiln::Ref<DailyBonusDialogController> self = this;
  const int claim = claim_;
  kiln::OnCompletion(completed, [self, claim, index] {
    auto* dialog = self.Get();
    // Closing or releasing the dialog raises claim_, so the next card is not animated on a dialog
    // that has moved on.
    if (!dialog || dialog->claim_ != claim) return;
    if (auto* content = dialog->view.Get()) content->NextCardAnimation(index).SetId(dialog->Tag());
    dialog->EndClaim();
  });
}

void DailyBonusDialogController::StartClaimTimeout() {
  kiln::Ref<DailyBonusDialogController> self = this;
  const int claim = claim_;
  claimTimeout_ = kiln::Tweening::DelayedCall(
      kClaimTimeoutSeconds,
      [self, claim] {
        auto* dialog = self.Get();
        // Does nothing when the claim has been answered or a newer one runs.
        if (!dialog || dialog->claim_ != claim || !dialog->isProcessed_) return;
        kiln::Log::Warning(std::string(kLogTag) + "no answer to the claim in time; it ends");
        dialog->EndClaim();
      },
      true);
}

// Leaves claim_ unchanged; the next tap or CancelClaim raises it. Until then a late answer still
// carries the current number, and only the cleared isProcessed_ shows that its claim is over.
void DailyBonusDialogController::EndClaim() {
  if (claimTimeout_.IsActive()) claimTimeout_.Kill();
  isProcessed_ = false;
  item_.Reset();
  itemIndex_ = -1;
  itemPosition_ = {};
}

void DailyBonusDialogController::CancelClaim() {
  // The raised number cuts off every callback started so far, even once a later tap sets
  // isProcessed_ again.
  ++claim_;
  EndClaim();
}

void DailyBonusDialogController::StartTimer() {
  // Drops the earlier subscription first, so a second start, as after a late grant, does not leave
  // two countdowns writing the title.
  DropTimer();
  // The tick handler holds the bare dialog pointer, so the subscription must not outlive the
  // dialog's use; closing and releasing both call DropTimer.
  timer_ = Corvane::Modules::Timer::TimerController::Instance()->PlayTimer(
      Settings::kTimerName, Settings::CompleteTime(), [this](long long seconds) { OnTimer(seconds); }, false,
      timerSubscription_);
}

void DailyBonusDialogController::DropTimer() {
  timerSubscription_.Reset();
  timer_.reset();
}

void DailyBonusDialogController::OnTimer(long long secondsLeft) {
  auto* content = view.Get();
  // Zero is still an ordinary tick; a negative value marks the end, which shows 0 and lets the
  // timer go.
  if (secondsLeft >= 0) {
    if (content) content->ShowTimerTitle(secondsLeft);
    return;
  }
  if (content) content->ShowTimerTitle(0);
  DropTimer();
}

void DailyBonusDialogController::Toast(const std::string& key) {
  if (auto* manager = DialogsManager::Instance())
    manager->ShowNotification(DailyBonusDialogView::Localized(key), kToastSeconds);
}

bool DailyBonusDialogController::CanShowAd() const {
  auto* ads = Corvane::Modules::Ads::AdsManager::Instance();
  auto* provider = ads->Rewarded();
  auto* placement = ads->GetPlacement(placementKey);
  return Online() && provider && provider->IsLoaded() && placement && placement->CanShow();
}

std::string DailyBonusDialogController::RewardedState() const {
  // Being offline is reported ahead of a missing ad, since CanShowAd is false in both cases and
  // could not tell them apart.
  if (!Online()) return "no_internet";
  return CanShowAd() ? "ready" : "no_advertise";
}

}  // namespace Corvane::Dialogs
