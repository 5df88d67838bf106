#pragma once
// What the player owns: coins, hint items, the extra-words counter, the no-ads flag,
// star-box stars, piggy-bank coins and the daily-bonus progress, shared by all
// languages. Every value lives in the preferences store; the object holds only its
// events. Growth of coins, hints and star-box stars requests a cloud save, and most
// changes update the player attributes and analytics user properties.
//
// Coins and hint counts are never stored below 0: a stored negative value means
// "never set" and would hand out the starting amount again at the next read.
#include <string>

#include "engine/DateTime.h"
#include "engine/Event.h"
#include "foundation/Singleton.h"
#include "data/PlayerItem.h"
#include "meta/dailybonus/DailyBonusGroup.h"

namespace Corvane::Models::Data {

class PlayerInventory : public Corvane::Utils::Singletons::Singleton<PlayerInventory> {
 public:
  static constexpr const char* kCoinsCountPropertyName = "_CoinsCountPropertyName";
  // {0}: the PlayerItem member name.
  static constexpr const char* kHintCountPropertyName = "_HintCount_{0}";
  static constexpr const char* kExtraWordsCountPropertyName = "_ExtraWordsPropertyName";
  static constexpr const char* DisableAds = "_DisableAds";
  static constexpr const char* kStarBoxEventStarsPropertyName = "_StarBoxEventStarsPropertyName";
  static constexpr const char* kPiggyBankCoinsCountPropertyName = "_PiggyBankCoinsCountPropertyName";
  static constexpr const char* kDailyBonusItemIndexName = "_DailyBonusItemIndex";
  static constexpr const char* kDailyBonusPageIndexName = "_DailyBonusPageIndex";
  static constexpr const char* kDailyBonusLastTimeName = "_DailyBonusLastTime";
  static constexpr const char* kIsDailyBonusPageGeneratedName = "_IsDailyBonusPageGenerated";
  static constexpr const char* kDailyBonusPageName = "_DailyBonusPage";
  static constexpr const char* kDailyBonusCooldownName = "_DailyBonusCooldown";

  static std::string HintCountKey(Corvane::Models::PlayerItem item);

  // The stored coins; on the first read of an install the economy settings'
  // InitCoinsCount, stored (without a flush) and given to the Coins attribute.
  int CoinsCount();
  // Stores max(0, value) and flushes; a cloud save request when coins grew; the
  // "rl_coins" property and the earned/spent series; then the coin counters refresh.
  void CoinsCount(int value);
  // Adds the amount (the total stays at least 0), flushes, always requests a cloud
  // save, reports like the coins write but refreshes no counter: the caller animates it.
  void AddCoinsSilence(int amount);
  // Refreshes every coin counter in the scene.
  void UpdateCoinsViews();

  // The stored count, or while none was stored the item's InitHintCount (0 for an
  // item the hint settings do not list).
  int HintCount(Corvane::Models::PlayerItem item);
  // Stores max(0, count) and flushes; a cloud save request when it grew; hint
  // attributes and user property for Lightning, Wand and Rocket; HintsCountChanged.
  void SetHintCount(Corvane::Models::PlayerItem item, int count);
  void AddHints(Corvane::Models::PlayerItem item, int count);
  void UseHint(Corvane::Models::PlayerItem item, int count);
  // True once a count was stored; else when the item's HintUnlockLevel is not
  // negative and the unlocked level has reached it.
  bool IsHintUnlocked(Corvane::Models::PlayerItem item) const;

  int ExtraWordsCount() const;
  void ExtraWordsCount(int value);
  bool IsExtraWordAvailable() const;

  // Ads were bought away and the debug switch does not force them.
  bool IsDisableAds() const;
  void IsDisableAds(bool value);

  int StarBoxEventStars() const;
  // Flushes, requests a cloud save on every write, sets "rl_e_star_box_stars".
  void StarBoxEventStars(int value);

  int PiggyBankCoinsCount() const;
  // Stores min(value, the piggy bank's MaxCoins), then reports and raises its event.
  void PiggyBankCoinsCount(int value);

  // The daily-bonus progress. The index, cooldown and last-time writes are not
  // flushed: they reach storage with the next flushing write.
  int DailyBonusItemIndex() const;
  void DailyBonusItemIndex(int value);
  int DailyBonusPageIndex() const;
  void DailyBonusPageIndex(int value);
  int DailyBonusCooldown() const;
  void DailyBonusCooldown(int value);
  // The minimum date when absent or unreadable.
  kiln::DateTime DailyBonusLastTime() const;
  void DailyBonusLastTime(kiln::DateTime value);
  bool IsDailyBonusPageGenerated() const;
  void IsDailyBonusPageGenerated(bool value);
  // The stored page, else the first page of the daily-bonus settings (an empty page,
  // with an error log, when they list none).
  Corvane::Modules::DailyBonus::DailyBonusGroup DailyBonusPage() const;
  void DailyBonusPage(const Corvane::Modules::DailyBonus::DailyBonusGroup& page);

  kiln::Event<> HintsCountChanged;
  kiln::Event<> DailyBonusChange;
  kiln::Event<> PiggyBankCoinsCountChanged;

 private:
  friend class Corvane::Utils::Singletons::Singleton<PlayerInventory>;
  PlayerInventory() = default;

  // Coins attribute = current; delta > 0 adds to the earned series, otherwise |delta|
  // to the spent series.
  static void TrackCoins(int current, int delta);
  static void HintAttributes(Corvane::Models::PlayerItem item, int old, int stored);
  static Corvane::Modules::DailyBonus::DailyBonusGroup DefaultDailyBonusPage();
};

}  // namespace Corvane::Models::Data
