/*
 * Decides when the daily bonus is open, draws its page of cards and pays the cards out in order.
 * GeneratePage puts a page, its cooldown and a claimed index of -1 into PlayerInventory, and
 * ClaimCard then moves that index up one card at a time. The static queries work from the
 * inventory's values, not from this object's fields. The cooldown runs from the claim of the first
 * card, not from the draw.
 */
#include "meta/dailybonus/DailyBonusSettings.h"

#include "analytics/AnalyticsController.h"
#include "analytics/AnalyticsHelper.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"

namespace Corvane::Models::Data::Settings::DailyBonus {

namespace {
using Corvane::Models::Data::PlayerInventory;
using Corvane::Modules::DailyBonus::DailyBonusReward;
using Corvane::Modules::DailyBonus::DailyBonusRewardType;
using Corvane::Modules::Rewards::ReceiveItemInfo;
constexpr const char* kLogTag = "[DailyBonusSettings] ";
}  // namespace

bool DailyBonusSettings::ApplyJson(std::string_view json) {
  kiln::Json parsed = kiln::ParseJson(json);
  if (parsed.is_discarded() || !parsed.is_object()) return false;
  auto positions = parsed.find("Positions");
  // A layer without pages would leave the feature without a page to show.
  if (positions == parsed.end() || !positions->is_array() || positions->empty()) {
    kiln::Log::Warning(std::string(kLogTag) + "settings without pages (\"Positions\") do not apply");
    return false;
  }
  // Nothing in this object has changed up to here, so a refused layer leaves the earlier values in
  // place.
  return RemoteConfigSettings::ApplyJson(json);
}

// Both conditions must hold. The level test adds one to the id, so a MinUnlockedLevel of 10 is met
// from unlocked level id 9.
bool DailyBonusSettings::Unlocked() const {
  return PlayerGameProgress::Instance().UnlockedLevelId() + 1 >= MinUnlockedLevel &&
         GameSettings::Instance().PlayerSystemSettings.SessionNumber() >= StartSession;
}

// Uses the cooldown stored with the page rather than the Cooldown field, so new settings do not
// move a countdown that is already running.
kiln::DateTime DailyBonusSettings::CompleteTime() {
  auto& inventory = PlayerInventory::Instance();
  return inventory.DailyBonusLastTime().AddSeconds(inventory.DailyBonusCooldown());
}

bool DailyBonusSettings::IsCooldownOver() { return CompleteTime() < kiln::DateTime::Now(); }

int DailyBonusSettings::ClaimedCount() {
  return IsCooldownOver() ? 0 : PlayerInventory::Instance().DailyBonusItemIndex() + 1;
}

bool DailyBonusSettings::HasUnclaimedCard() {
  auto& inventory = PlayerInventory::Instance();
  return inventory.DailyBonusItemIndex() + 1 < static_cast<int>(inventory.DailyBonusPage().Items.size());
}

bool DailyBonusSettings::GeneratePage() const {
  if (Positions.empty()) {
    kiln::Log::Error(std::string(kLogTag) + "no pages to draw from");
    return false;
  }
  auto& inventory = PlayerInventory::Instance();
  const int stored = inventory.DailyBonusPageIndex();
  std::vector<int> candidates;
  // With three pages and page 1 stored, the candidates are 0 and 2. A stored index outside the
  // list excludes nothing.
  for (int i = 0; i < static_cast<int>(Positions.size()); ++i)
    if (i != stored) candidates.push_back(i);
  if (candidates.empty()) candidates.push_back(0);
  const int drawn = candidates[kiln::Random::Range(kiln::Random::Stream(kRandomStream), 0,
                                                   static_cast<int>(candidates.size()))];
  // The minimum date puts the complete time far in the past, so the cooldown counts as over until
  // the first card is claimed.
  inventory.DailyBonusLastTime(kiln::DateTime::MinValue());
  inventory.DailyBonusPageIndex(drawn);
  // With -1 the next card to claim is index 0.
  inventory.DailyBonusItemIndex(-1);
  inventory.IsDailyBonusPageGenerated(true);
  inventory.DailyBonusPage(Positions[drawn]);
  inventory.DailyBonusCooldown(Cooldown);
  kiln::PlayerPrefs::Save();
  return true;
}

std::optional<std::vector<ReceiveItemInfo>> DailyBonusSettings::ClaimCard(int index, const std::string& placement) const {
  auto& inventory = PlayerInventory::Instance();
  // A copy, because `card` below refers into it and is still read after the inventory has been
  // written.
  const auto page = inventory.DailyBonusPage();
  // With a claimed index of 2 only card 3 passes; a repeated claim or a skipped card is refused
  // before anything is written.
  if (index < 0 || index >= static_cast<int>(page.Items.size()) || index != inventory.DailyBonusItemIndex() + 1)
    return std::nullopt;
  const auto& card = page.Items[index];
  std::vector<ReceiveItemInfo> items;
  for (const DailyBonusReward& reward : card.Rewards) {
    const DailyBonusRewardType type = reward.RewardType();
    if (type == DailyBonusRewardType::None) continue;
    if (type == DailyBonusRewardType::Chest) {
      kiln::Log::Error(std::string(kLogTag) + "a chest is only a card's look, not a reward; skipped");
      continue;
    }
    // The two checks above keep out the types ToPlayerItem throws for. The list is also complete
    // before the first write, so an exception here would leave the inventory as it was.
    items.emplace_back(DailyBonusReward::ToPlayerItem(type), reward.Amount, false);
  }
  // The claim is written before the rewards, whose writes flush it, so the card can
  // never be claimed twice.
  inventory.DailyBonusItemIndex(index);
  // Later cards leave the claim time alone, so the cooldown still ends at the moment the first
  // claim set.
  if (index == 0) {
    inventory.DailyBonusLastTime(kiln::DateTime::Now());
    inventory.IsDailyBonusPageGenerated(false);
  }
  for (const ReceiveItemInfo& item : items)
    item.StoreItemToInventory(Corvane::Modules::Analytics::AnalyticsController::ResourceId::DailyBonus, true);
  kiln::PlayerPrefs::Save();
  if (auto* analytics = Corvane::Modules::Analytics::AnalyticsController::Instance())
    analytics->TrackDailyBonus(GameSettings::Instance().PlayerSystemSettings.SessionNumber(), placement,
                               kiln::EnumName(card.BonusType()), kiln::EnumName(card.View.RewardType()));
  return items;
}

}  // namespace Corvane::Models::Data::Settings::DailyBonus
