/*
 * Keeps the player's belongings as entries in the preferences store and reports their changes. A
 * coin or hint write reads the old value, limits the new one and stores it, and only then requests
 * a cloud save and updates attributes and analytics, so those get the stored amount and not the
 * requested one. Coins and hints share a limit that keeps them between 0 and the integer maximum.
 * Some daily-bonus writes stay pending until a later write flushes the store. Unlocking a hint
 * also depends on the level progress of the current language.
 */
#include "data/PlayerInventory.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "analytics/AnalyticsController.h"
#include "analytics/attribution/BooleanAttribute.h"
#include "analytics/attribution/IntegerAttribute.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/segmentation/AttributeNames.h"
#include "analytics/segmentation/Segment.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "engine/Invariant.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "shell/ui/CoinsView.h"
#include "online/CloudSaveManager.h"

namespace Corvane::Models::Data {

namespace {

using Corvane::Models::PlayerItem;
using Corvane::Modules::Analytics::AnalyticsController;
using Corvane::Modules::CloudSave::CloudSaveManager;
using Corvane::Modules::DailyBonus::DailyBonusGroup;
using Corvane::Modules::Segmentation::AttributeNames;
using Corvane::Modules::Segmentation::Segment;
using kiln::PlayerPrefs;
using Quorvex::UserAttribution::Attributes::BooleanAttribute;
using Quorvex::UserAttribution::Attributes::IntegerAttribute;
using Quorvex::UserAttribution::Attributes::IntegerDateAttributeArray;

constexpr const char* Tag = "[PlayerInventory] ";

Settings::GameSettings& Registry() { return Settings::GameSettings::Instance(); }

// Without a flush the value is readable at once but reaches storage only with a later Save, which
// may come from another value's write.
void StoreInt(const std::string& key, int value, bool flush) {
  PlayerPrefs::SetInt(key, value);
  if (flush) PlayerPrefs::Save();
}

// A total that may not go below 0 nor past the integer range.
int NonNegativeTotal(long long total, const char* what) {
  if (total < 0) {
    kiln::Log::Warning(std::string(Tag) + what + " would fall to " + std::to_string(total) + "; 0 is stored");
    return 0;
  }
  // The cap comes before the cast, so a total of 2147483700 is stored as 2147483647 and does not
  // wrap to a negative number.
  return static_cast<int>(std::min<long long>(total, INT_MAX));
}

// Attribute names for one hint item: the dated series of hints spent and the number now owned.
struct HintAttributeNames {
  const char* used;
  const char* current;
};

// The attributes of the three hints that have them.
const HintAttributeNames* AttributesOf(PlayerItem item) {
  // Static storage keeps the returned pointers valid after the function ends.
  static constexpr HintAttributeNames kLightning{AttributeNames::kHintsLightnings,
                                                AttributeNames::kHintsLightningsCurrentCount};
  static constexpr HintAttributeNames kWand{AttributeNames::kHintsWands, AttributeNames::kHintsWandsCurrentCount};
  static constexpr HintAttributeNames kRocket{AttributeNames::kHintsRockets, AttributeNames::kHintsRocketsCurrentCount};
  switch (item) {
    case PlayerItem::Lightning: return &kLightning;
    case PlayerItem::Wand: return &kWand;
    case PlayerItem::Rocket: return &kRocket;
    // Other items have no attributes; HintAttributes returns early on null.
    default: return nullptr;
  }
}

}  // namespace

// Replaces the three characters "{0}" with the member name, giving "_HintCount_Lightning" for
// Lightning. Renaming a PlayerItem member therefore changes its key, and the count stored under
// the old name is no longer found.
std::string PlayerInventory::HintCountKey(PlayerItem item) {
  std::string key = kHintCountPropertyName;
  key.replace(key.find("{0}"), 3, kiln::EnumName(item));
  return key;
}

int PlayerInventory::CoinsCount() {
  int coins = PlayerPrefs::GetInt(kCoinsCountPropertyName, -1);
  if (coins >= 0) return coins;
  // Limiting the configured amount guarantees that a value of at least 0 is stored, so the next
  // read returns above and the starting amount is handed out once.
  coins = NonNegativeTotal(Registry().EconomySettings.InitCoinsCount, "The initial coins");
  StoreInt(kCoinsCountPropertyName, coins, false);
  if (auto* attribute = Segment::Instance().Get<IntegerAttribute>(AttributeNames::Coins)) attribute->SetValue(coins);
  return coins;
}

void PlayerInventory::CoinsCount(int value) {
  // Read before the store, because the change is measured against it. On a fresh install this read
  // also stores the starting amount, so a first write of 150 after a start of 100 counts as 50
  // earned.
  int old = CoinsCount();
  int stored = NonNegativeTotal(value, "Coins");
  StoreInt(kCoinsCountPropertyName, stored, true);
  if (stored > old) CloudSaveManager::Instance().SaveGameData();
  AnalyticsController::Instance()->SetCoinsAmount(stored);
  // The change comes from the stored total: writing -20 over 30 coins stores 0 and reports 30
  // spent, not 50.
  TrackCoins(stored, stored - old);
  UpdateCoinsViews();
}

void PlayerInventory::AddCoinsSilence(int amount) {
  int old = CoinsCount();
  // The sum is made in long long because two ints can overflow. Adding 100 to 2147483640 stores
  // 2147483647, and TrackCoins then reports 7 earned.
  int stored = NonNegativeTotal(static_cast<long long>(old) + amount, "Coins");
  StoreInt(kCoinsCountPropertyName, stored, true);
  CloudSaveManager::Instance().SaveGameData();
  TrackCoins(stored, stored - old);
  AnalyticsController::Instance()->SetCoinsAmount(stored);
}

void PlayerInventory::UpdateCoinsViews() {
  for (auto* view : kiln::FindObjectsOfType<Corvane::Views::UI::CoinsView>()) view->UpdateCoinsCount();
}

void PlayerInventory::TrackCoins(int current, int delta) {
  auto& segment = Segment::Instance();
  if (auto* coins = segment.Get<IntegerAttribute>(AttributeNames::Coins)) coins->SetValue(current);
  auto* series = segment.Get<IntegerDateAttributeArray>(delta > 0 ? AttributeNames::kEarnCoins : AttributeNames::kSpentCoins);
  // A delta of 0 is applied to the spent series as 0. Both callers pass the difference of two
  // totals that are at least 0, so the negation cannot overflow.
  if (series) series->Apply(delta > 0 ? delta : -delta);
}

// Unlike CoinsCount, this read does not store the starting count: IsHintUnlocked takes the key's
// presence as unlocked, so storing here would unlock an item merely by looking at it.
int PlayerInventory::HintCount(PlayerItem item) {
  int count = PlayerPrefs::GetInt(HintCountKey(item), -1);
  if (count >= 0) return count;
  const auto* info = Registry().HintsSettings.GetHintSettings(item);
  return info ? std::max(info->InitHintCount, 0) : 0;
}

// After any call the key exists, so the item counts as unlocked from then on, even with a count of
// 0. The event comes last, when the new count can already be read.
void PlayerInventory::SetHintCount(PlayerItem item, int count) {
  int old = HintCount(item);
  int stored = NonNegativeTotal(count, "A hint count");
  StoreInt(HintCountKey(item), stored, true);
  if (stored > old) CloudSaveManager::Instance().SaveGameData();
  HintAttributes(item, old, stored);
  AnalyticsController::Instance()->SetHintCount(item, stored);
  HintsCountChanged.Raise();
  // The hint buttons (HintView) refresh here once they exist.
}

void PlayerInventory::HintAttributes(PlayerItem item, int old, int stored) {
  const auto* names = AttributesOf(item);
  if (!names) return;
  auto& segment = Segment::Instance();
  int used = old - stored;
  // Only a falling count goes into the series: 5 to 3 applies 2, while 3 to 5 gives -2 and skips
  // it. The current count is set in both cases.
  if (auto* series = used > 0 ? segment.Get<IntegerDateAttributeArray>(names->used) : nullptr) series->Apply(used);
  if (auto* current = segment.Get<IntegerAttribute>(names->current)) current->SetValue(stored);
}

void PlayerInventory::AddHints(PlayerItem item, int count) {
  // Widened and clamped to the int range so that the sum cannot wrap; a negative result passes
  // through, and SetHintCount turns it into 0.
  SetHintCount(item, static_cast<int>(std::clamp<long long>(static_cast<long long>(HintCount(item)) + count, INT_MIN, INT_MAX)));
}

// Does not refuse when too few hints are left: using 3 of 1 stores 0 with a warning and records 1
// as used. A caller that must not overspend has to check HintCount first.
void PlayerInventory::UseHint(PlayerItem item, int count) {
  SetHintCount(item, static_cast<int>(std::clamp<long long>(static_cast<long long>(HintCount(item)) - count, INT_MIN, INT_MAX)));
}

bool PlayerInventory::IsHintUnlocked(PlayerItem item) const {
  // A stored count wins over the level. Counts are shared by all languages but the level is per
  // language, so an item without a stored count can be unlocked in one language and locked in
  // another.
  if (PlayerPrefs::HasKey(HintCountKey(item))) return true;
  const auto* info = Registry().HintsSettings.GetHintSettings(item);
  // With a HintUnlockLevel of 5, an unlocked level of 4 gives false and 5 gives true. Items the
  // settings do not list stay locked here.
  return info && info->HintUnlockLevel >= 0 && PlayerGameProgress::Instance().UnlockedLevelId() >= info->HintUnlockLevel;
}

int PlayerInventory::ExtraWordsCount() const { return PlayerPrefs::GetInt(kExtraWordsCountPropertyName, 0); }
void PlayerInventory::ExtraWordsCount(int value) { StoreInt(kExtraWordsCountPropertyName, value, true); }
// Tests for the key and not the count, so a stored 0 still counts as available.
bool PlayerInventory::IsExtraWordAvailable() const { return PlayerPrefs::HasKey(kExtraWordsCountPropertyName); }

bool PlayerInventory::IsDisableAds() const {
  return PlayerPrefs::GetInt(DisableAds, 0) == 1 &&
         !Corvane::Utils::PlayerPrefsExtensions::GetBool(PlayerPrefsKeys::kDebugForceAds);
}

void PlayerInventory::IsDisableAds(bool value) {
  StoreInt(DisableAds, value ? 1 : 0, true);
  // The attribute takes the purchase flag itself; the debug switch affects only the read above.
  if (auto* attribute = Segment::Instance().Get<BooleanAttribute>(AttributeNames::kDisabledAds)) attribute->SetValue(value);
}

int PlayerInventory::StarBoxEventStars() const { return PlayerPrefs::GetInt(kStarBoxEventStarsPropertyName, 0); }

void PlayerInventory::StarBoxEventStars(int value) {
  StoreInt(kStarBoxEventStarsPropertyName, value, true);
  CloudSaveManager::Instance().SaveGameData();
  AnalyticsController::Instance()->SetStarBoxStarsAmount(value);
}

int PlayerInventory::PiggyBankCoinsCount() const { return PlayerPrefs::GetInt(kPiggyBankCoinsCountPropertyName, 0); }

void PlayerInventory::PiggyBankCoinsCount(int value) {
  // With a maximum of 500, a value of 520 is stored and reported as 500; the excess is lost. There
  // is no lower limit here.
  int stored = std::min(value, Registry().PiggyBankGameEventSettings.MaxCoins());
  StoreInt(kPiggyBankCoinsCountPropertyName, stored, true);
  AnalyticsController::Instance()->SetPiggyBankCoins(stored);
  PiggyBankCoinsCountChanged.Raise();
}

// Absent reads as -1, which keeps "nothing stored" apart from index 0.
int PlayerInventory::DailyBonusItemIndex() const { return PlayerPrefs::GetInt(kDailyBonusItemIndexName, -1); }
void PlayerInventory::DailyBonusItemIndex(int value) {
  StoreInt(kDailyBonusItemIndexName, value, false);
  // The page, cooldown and last-time writes raise this same event. When several are set in a row,
  // a listener runs after each one and can see a new index beside a page index that is still old.
  DailyBonusChange.Raise();
}

int PlayerInventory::DailyBonusPageIndex() const { return PlayerPrefs::GetInt(kDailyBonusPageIndexName, -1); }
void PlayerInventory::DailyBonusPageIndex(int value) {
  StoreInt(kDailyBonusPageIndexName, value, false);
  DailyBonusChange.Raise();
}

int PlayerInventory::DailyBonusCooldown() const {
  // The configured cooldown is not stored by this read, so a changed setting takes effect until
  // the first write.
  return PlayerPrefs::GetInt(kDailyBonusCooldownName, Registry().DailyBonusSettings.Cooldown);
}
void PlayerInventory::DailyBonusCooldown(int value) {
  StoreInt(kDailyBonusCooldownName, value, false);
  DailyBonusChange.Raise();
}

kiln::DateTime PlayerInventory::DailyBonusLastTime() const {
  return Corvane::Utils::PlayerPrefsExtensions::GetDateTime(kDailyBonusLastTimeName, kiln::DateTime::FromBinary(0));
}

void PlayerInventory::DailyBonusLastTime(kiln::DateTime value) {
  // Stored as integer text, which GetDateTime must be able to read back; the two forms have to
  // change together.
  PlayerPrefs::SetString(kDailyBonusLastTimeName, kiln::Invariant::FormatInt(value.ToBinary()));
  DailyBonusChange.Raise();
}

bool PlayerInventory::IsDailyBonusPageGenerated() const { return PlayerPrefs::GetInt(kIsDailyBonusPageGeneratedName, 0) == 1; }
// Flushes, and so also saves index, cooldown and time writes still pending from before. It raises
// no DailyBonusChange.
void PlayerInventory::IsDailyBonusPageGenerated(bool value) { StoreInt(kIsDailyBonusPageGeneratedName, value ? 1 : 0, true); }

DailyBonusGroup PlayerInventory::DefaultDailyBonusPage() {
  const auto& positions = Registry().DailyBonusSettings.Positions;
  // Calling front() on an empty list is undefined behaviour, so this case must return first.
  if (positions.empty()) {
    kiln::Log::Error(std::string(Tag) + "The daily-bonus settings list no page; an empty page is used");
    return {};
  }
  return positions.front();
}

DailyBonusGroup PlayerInventory::DailyBonusPage() const {
  if (!PlayerPrefs::HasKey(kDailyBonusPageName)) return DefaultDailyBonusPage();
  DailyBonusGroup page;
  // Parsing fills a fresh page; when it fails, whatever was filled in is thrown away and the
  // default is returned. The damaged text stays stored until the next page write.
  if (!kiln::JsonUtility::FromJsonOverwrite(PlayerPrefs::GetString(kDailyBonusPageName), page)) {
    kiln::Log::Error(std::string(Tag) + "The stored daily-bonus page under " + kDailyBonusPageName +
                     " is damaged; the first configured page is used");
    return DefaultDailyBonusPage();
  }
  return page;
}

void PlayerInventory::DailyBonusPage(const DailyBonusGroup& page) {
  PlayerPrefs::SetString(kDailyBonusPageName, kiln::JsonUtility::ToJson(page));
  PlayerPrefs::Save();
}

}  // namespace Corvane::Models::Data
