#pragma once
// The daily bonus: a page of cards claimed strictly in order, free cards, cards paid
// by a rewarded ad and cards paid by a purchase. Claiming the page's first card starts
// the cooldown, shown as a countdown in the title; once it has run out, the next
// opening draws a new page.
//
// One claim runs at a time. It ends on every outcome: the rewards given, a failed or
// refused purchase, a store that throws, no internet, no ad or a failed ad, and a
// purchase or ad that does not answer within kClaimTimeoutSeconds. Closing the dialog
// is always possible and cancels a claim still waiting. A purchase or an ad that
// succeeds after its claim ended (timed out, or the dialog closed) still grants the
// card, once, when it is still the page's next card: the player has paid for it.
#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/Sequence.h"
#include "meta/dailybonus/DailyBonusDialogView.h"
#include "meta/dailybonus/DailyBonusGroup.h"
#include "meta/dailybonus/DailyBonusSettings.h"
#include "shell/Timer.h"
#include "shell/dialogs/BaseDialogController.h"

namespace Corvane::Dialogs {

class DailyBonusDialogController : public BaseDialogController {
 public:
  using Settings = Corvane::Models::Data::Settings::DailyBonus::DailyBonusSettings;
  using ItemView = Corvane::Views::DailyBonus::DailyBonusItemView;

  static constexpr const char* kLockedItemKey = "Notification.DailyBonus.LockedItem";
  static constexpr const char* kNoInternetKey = "Info.NoInternetConnection";
  static constexpr const char* kRewardedNotAvailableKey = "Info.RewardedNotAvailable";
  static constexpr float kToastSeconds = 1.5f;
  // Real seconds a claim waits for its purchase or ad before it ends.
  static constexpr float kClaimTimeoutSeconds = 60;

  // Scene fields.
  kiln::Ref<Corvane::Views::DailyBonus::DailyBonusDialogView> view;
  // The rewarded ad placement of the ad cards.
  std::string placementKey;

  DialogType GetDialogType() const override { return DialogType::DailyBonus; }

  // Keeps the settings and the placement the dialog was opened from; draws a new page
  // when the cooldown is over and none is drawn yet; takes the stored page.
  void InitializeDialog(const Settings* settings, const std::string& placement);
  kiln::Sequence PlayShowDialogAnimation(DialogCallback onShowComplete) override;
  kiln::Sequence PlayCloseDialogAnimation(std::function<void()> onCloseComplete) override;

  // A tap on a card, with where its reward picture is.
  void OnItemClick(ItemView* item, kiln::Vector3 iconPosition);

  const std::string& Placement() const { return placement_; }
  const Corvane::Modules::DailyBonus::DailyBonusGroup& Page() const { return page_; }
  bool IsProcessed() const { return isProcessed_; }
  bool IsPageRegenerated() const { return isPageRegenerated_; }

 protected:
  void OnShowDialog() override;
  void OnDialogCloseStart() override;
  void OnReleasePoolItem() override;

 private:
  enum class AdResult { Success, Failed, NoInternet };

  void ProcessItem();
  void BuyItem();
  void ShowAd();
  void OnAdResult(int claim, AdResult result);
  // A purchase's or ad's success for card `index` of claim `claim`.
  void OnPaid(int claim, int pageIndex, int index);
  void GiveRewards();
  void StartClaimTimeout();
  void EndClaim();
  void CancelClaim();
  void StartTimer();
  void DropTimer();
  void OnTimer(long long secondsLeft);
  void Toast(const std::string& key);
  // "ready", "no_advertise" or "no_internet" for the ad placement.
  std::string RewardedState() const;
  bool CanShowAd() const;
  kiln::TweenId Tag() const;

  const Settings* settings_ = nullptr;
  std::string placement_;
  Corvane::Modules::DailyBonus::DailyBonusGroup page_;
  bool isPageRegenerated_ = false;
  bool isProcessed_ = false;
  // Counts claims; an outcome of an earlier claim never touches a later one.
  int claim_ = 0;
  int itemIndex_ = -1;
  kiln::Ref<ItemView> item_;
  kiln::Vector3 itemPosition_{};
  kiln::Tween claimTimeout_;
  std::shared_ptr<Corvane::Modules::Timer::Timer> timer_;
  kiln::Subscription timerSubscription_;
};

}  // namespace Corvane::Dialogs
