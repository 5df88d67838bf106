#pragma once
// The character-bonus roulette's settings and its whole model: the prize table with
// its weighted draw and the shift that makes rich prizes likelier after cheap ones,
// the free spins with their recovery cycle, the spins rewarded ads pay for, the spin
// sale and the game-screen reminder. Every other feature reads or changes roulette
// state here.
//
// Free spins recover on a grid of cycle ends C + k x L (local time): a running cycle
// end is stored, so a restart catches up on every cycle that ended meanwhile, never
// above MaxFreeSpins. Bought spins may exceed MaxFreeSpins; recovery stops while the
// count is at or above it.
//
// The registry overwrites this object by value at every synchronisation, so its
// run-time state (the recovery timer, the sales of this run) sits behind a shared
// pointer that every copy keeps.
#include <functional>
#include <memory>
#include <vector>

#include "commerce/store/StoreBundleItem.h"
#include "data/settings/BaseRemoteConfigSettings.h"
#include "data/settings/common/LocalizedStrings.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "meta/roulette/ZavaruZuvudInfo.h"

namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud {

namespace Base = Corvane::Models::Data::Settings::Base;

// The game-screen reminder: after more than LevelIntervalForRemind levels without
// opening the roulette, a tip that closes by itself after RemindTimeInSeconds.
struct DideraReminder {
  int LevelIntervalForRemind = 0;
  int RemindTimeInSeconds = 0;
};
KILN_FIELDS(DideraReminder, LevelIntervalForRemind, RemindTimeInSeconds)

class ZavaruZuvudSettings : public Base::RemoteConfigSettings<ZavaruZuvudSettings> {
 public:
  static constexpr const char* kDideraSaleTimerId = "DideraSale";
  static constexpr const char* kRecoveryTimerId = "DideraRecoveryTimer";
  static constexpr int kInfinity = -1;

  ZavaruZuvudSettings();

  // Unlocked when the unlocked level id + 1 reaches it.
  int UnlockLevel = 0;
  // The free-spin ceiling; also the free spins of a player who never stored any.
  int MaxFreeSpins = 0;
  // Spins rewarded ads may pay for until the next refill; kInfinity: unlimited.
  int MaxRewardedSpins = 0;
  int SpinRecoveryCycleInMinutes = 0;
  int FreeSpinsPerCycleWillBeAdded = 0;
  int SalesPerSession = 0;
  int SaleActivityInMinutes = 0;
  // The pause after a sale's end (or after buying the sale pack).
  int SaleDelayInMinutes = 0;
  std::vector<Common::LocalizedStrings> SaleDiscountText;
  Corvane::Modules::Shop::StoreBundleItem PaymentItem;
  Corvane::Modules::Shop::StoreBundleItem SalePaymentItem;
  // The shift of a player who has none stored yet.
  int ProbabilityChangeInitialValue = 0;
  // Added to the shift after each cheap prize.
  int ProbabilityChangeIncrement = 0;
  // One prize per wheel sector, in sector order.
  std::vector<ZavaruZuvudInfo> BonusInfos;
  DideraReminder ReminderInfo;

  // ---- State ----
  bool Unlocked() const;
  // The free spins: "_VevovaDivozCount", MaxFreeSpins while none is stored.
  int SpinsCount() const;
  // Stores the count (never below 0), starts or stops recovery by the ceiling,
  // mirrors it in the player attribute and raises SpinsCountChanged; a gain refills
  // the ad-paid spins.
  void SpinsCount(int count);
  int FreeSpinsCount() const { return SpinsCount(); }
  // "_DideraRewardedSpinsCount", MaxRewardedSpins while none is stored.
  int RewardedSpinsCount() const;
  bool AreRewardedSpinsAllowed() const;
  // The stored shift V, ProbabilityChangeInitialValue while none is stored.
  int ProbabilityShift() const;
  // The end of the running recovery cycle; the minimum date when none runs.
  kiln::DateTime RecoveryCycleFinish() const;

  // ---- Sale ----
  bool IsSaleActive() const;
  kiln::DateTime SaleFinishTime() const;
  void SaleFinishTime(kiln::DateTime finish);
  // Stores the sale-delay end: start + SaleDelayInMinutes.
  void ActivateSaleDelay(kiln::DateTime start);
  // Starts a spin sale when every condition holds; otherwise nothing.
  void TryActivateSale();
  // The pack the dialog sells now: the sale pack while a sale runs.
  const Corvane::Modules::Shop::StoreBundleItem& CurrentPaymentItem() const;

  // ---- Draw ----
  struct PrizeData {
    // The winning sector, an index into BonusInfos.
    int Index = 0;
    // Applies the drawn prize: moves the shift and raises ApplyZavaruZuvud with the
    // from-rewarded flag.
    std::function<void(bool fromRewarded)> Apply;
  };
  // Draws the prize; nothing is stored until the apply action runs.
  PrizeData CalculatePrizeData();
  // Each sector's weight under the shift V: Probability plus V / (rich count) for a
  // rich prize, minus V / (cheap count) for a cheap one (truncated; 0 without such
  // prizes), clamped at 0 so a large shift never makes a sector count against others.
  std::vector<int> PrizeWeights(int shift) const;
  // The walk over the weights: the first sector whose weight reaches the ticket
  // (1-based) wins, the ticket falling by each weight passed; sector 0 when none.
  static int WinningSector(const std::vector<int>& weights, int ticket);

  // The game-screen reminder, asked when the roulette button shows: true (and the
  // unlocked level stored as the dialog's last open level, which postpones the next
  // one) when a reminder time is set, free spins are owned and more than
  // LevelIntervalForRemind levels passed since the roulette last opened.
  bool TakeReminder();
  // The unlocked level id when the roulette dialog last opened; UnlockLevel before that.
  int DialogLastOpenLevel() const;

  // Uses up the spin that paid for a draw: a free one, or (not unlimited) an ad-paid one.
  void SpinSpent(bool fromRewarded);

  // ---- Settings lifecycle ----
  // Applies the layers, then checks them (see CheckAndFixConfig) and re-runs the
  // recovery start-up, catching up on cycles that ended while the game was closed.
  void Update() override;
  void RefreshSettings() { Update(); }
  // False when the configuration is usable: both payment items, a recovery cycle
  // above 0 and at least one prize. Otherwise the layer that gave it is dropped (the
  // settings fall back to the layer below) and the answer is true.
  bool CheckAndFixConfig();

  // Static: the settings object is overwritten by value at every synchronisation.
  static inline kiln::Event<> SpinsCountChanged;
  static inline kiln::Event<> RewardedSpinsCountChanged;
  static inline kiln::Event<> SaleActivated;
  static inline kiln::Event<> NeedUpdateDideraViews;
  // Whole seconds left of the running recovery cycle.
  static inline kiln::Event<long long> SpinRecoveryTimerUpdate;
  // A spin's prize is to be applied: the prize, and whether the spin was a rewarded one.
  static inline kiln::Event<const ZavaruZuvudInfo&, bool> ApplyZavaruZuvud;

 private:
  struct Runtime;
  bool ConfigUsable() const;
  long long CycleSeconds() const;
  void StartRecovery();
  void StopRecovery();
  void StartTimer();
  void OnRecoveryTick(long long seconds);
  void RecoverSpins();
  void RecoveryStartUp();
  void EnsureSaleTriggers();
  void ApplyPrize(const ZavaruZuvudInfo& prize, bool fromRewarded);

  std::shared_ptr<Runtime> runtime_;
};

KILN_FIELDS(ZavaruZuvudSettings, UnlockLevel, MaxFreeSpins, MaxRewardedSpins, SpinRecoveryCycleInMinutes,
            FreeSpinsPerCycleWillBeAdded, SalesPerSession, SaleActivityInMinutes, SaleDelayInMinutes,
            SaleDiscountText, PaymentItem, SalePaymentItem, ProbabilityChangeInitialValue,
            ProbabilityChangeIncrement, BonusInfos, ReminderInfo)

}  // namespace Corvane::Models::Data::Settings::GamePlay::ZavaruZuvud
