/*
 * Runs the daily level's progress: it picks the level to play, turns stars into completed potions
 * with coins and keys, and keeps the date the key chest opens. The record's fields hold the state;
 * ChooseLevel, CompletePotion and ChestOpened change them and then call Save, while ResetChest,
 * ExcludeLevel and GenerateNewPotion leave that call to their caller. TotalPotionsComplete selects
 * both the level restriction and the potion recipe. The characters' use counts live outside the
 * record, in PlayerPrefs.
 */
#include "meta/dailylevel/DailyLevelInfo.h"

#include <algorithm>
#include <climits>

#include "analytics/AnalyticsController.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/segmentation/AttributeNames.h"
#include "analytics/segmentation/Segment.h"
#include "data/LevelInfo.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/PlayerPrefsKeys.h"
#include "data/settings/GameSettings.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "online/profile/ProfileController.h"

namespace Corvane::Modules::DailyLevel {

namespace {

using Corvane::Models::Data::LevelInfo;
using Corvane::Models::Data::PlayerGameProgress;

constexpr const char* Tag = "[DailyLevelInfo] ";

const auto& Settings() { return Corvane::Models::Data::Settings::GameSettings::Instance().DailyLevelSettings; }

// The entry with the greatest CompletePotions not above `total` (the first of equal
// ones), or the first entry when none is reached. The list is not empty.
template <class Entry>
const Entry& ByProgress(const std::vector<Entry>& list, int total) {
  // The front entry is taken without a check against `total`, so the list has to start with its
  // lowest threshold. With thresholds 0, 10 and 30 and a total of 12, the entry for 10 replaces
  // the first and 30 is not reached.
  const Entry* taken = &list.front();
  for (const Entry& entry : list)
    if (total >= entry.CompletePotions && entry.CompletePotions > taken->CompletePotions) taken = &entry;
  return *taken;
}

// A date from stored ticks; a value outside the calendar reads as the minimum date.
kiln::DateTime DateOf(int64_t ticks) {
  // Checked before the DateTime is built, so a damaged stored value gives a date long past instead
  // of an invalid one.
  if (ticks < kiln::DateTime::kMinTicks || ticks > kiln::DateTime::kMaxTicks) return kiln::DateTime::MinValue();
  return kiln::DateTime(ticks, kiln::DateTimeKind::Local);
}

}  // namespace

DailyLevelInfo DailyLevelInfo::New() {
  DailyLevelInfo record;
  // Gives the record an open date at once; a zero timestamp would send IsChestReady down its path
  // for older records.
  record.ResetChest();
  return record;
}

kiln::DateTime DailyLevelInfo::FirstDayOfNextMonth(kiln::DateTime now) {
  // Month 12 has no successor in the same year: any day in December gives 1 January of the next
  // year, any day in April gives 1 May of the same one.
  const bool december = now.Month() == 12;
  return kiln::DateTime(december ? now.Year() + 1 : now.Year(), december ? 1 : now.Month() + 1, 1,
                        kiln::DateTimeKind::Local);
}

// Hands over the whole record, so a caller finishes all its field changes before calling this.
void DailyLevelInfo::Save() const { PlayerGameProgress::Instance().DailyLevelInfo(*this); }

kiln::DateTime DailyLevelInfo::ResetLevelTime() const { return DateOf(ResetLevelTimestamp); }
kiln::DateTime DailyLevelInfo::ChestOpenTime() const { return DateOf(ChestOpenTimestamp); }
bool DailyLevelInfo::IsLevelAvailable() const { return IsLevelAvailable(kiln::DateTime::Now().Ticks()); }

void DailyLevelInfo::ResetChest() { ResetChest(kiln::DateTime::Now()); }

void DailyLevelInfo::ResetChest(kiln::DateTime now) {
  // The keys are lost here, so whoever pays out the chest must read the count first.
  ChestKeysCount = 0;
  ChestOpenTimestamp = FirstDayOfNextMonth(now).Ticks();
}

bool DailyLevelInfo::IsChestReady() const { return IsChestReady(kiln::DateTime::Now()); }

bool DailyLevelInfo::IsChestReady(kiln::DateTime now) const {
  if (ChestOpenTimestamp != 0) return now.Ticks() >= ChestOpenTimestamp;
  // A record from before the open date names the month the chest opens in, so it
  // was filled during the month before that one: only then is it still closed. The
  // months wrap, so a chest due in January is not ready in December.
  const int monthBefore = ChestMonth == 1 ? 12 : ChestMonth - 1;
  // With ChestMonth 5 the chest is closed in April and ready in every other month. A ChestMonth of
  // 0 gives -1, which matches no month, so the chest reads as ready.
  return now.Month() != monthBefore;
}

std::string DailyLevelInfo::CharacterUseCountPropertyName(const std::string& characterName) {
  return Corvane::Models::Data::PlayerPrefsKeys::DailyLevelCharacterUseCount(characterName);
}

int DailyLevelInfo::CharacterUseCount(const std::string& characterName) {
  return kiln::PlayerPrefs::GetInt(CharacterUseCountPropertyName(characterName), 0);
}

void DailyLevelInfo::ExcludeLevel(int levelId) {
  // The newest id goes in front, so the trim below drops the oldest. With a limit of 3, adding 9
  // to 7, 5, 2 leaves 9, 7, 5.
  ExcludedLevelIds.insert(ExcludedLevelIds.begin(), levelId);
  // A negative limit counts as 0, which empties the list; without the clamp the cast would turn it
  // into a huge size.
  const size_t keep = static_cast<size_t>(std::max(0, Settings().MaxExcludeLevelCount));
  if (ExcludedLevelIds.size() > keep) ExcludedLevelIds.resize(keep);
}

DailyLevelRestrictions DailyLevelInfo::GetLevelRestriction() const {
  const auto& list = Settings().LevelRestrictions;
  // Without configured restrictions a default one is returned, as ByProgress needs at least one
  // entry.
  if (list.empty()) return {};
  return ByProgress(list, TotalPotionsComplete);
}

void DailyLevelInfo::GenerateNewPotion(int maxPotionIndex) {
  // The upper bound is exclusive, so the index stays below maxPotionIndex; the floor of 1 makes a
  // zero or negative argument give index 0.
  PotionIndex = kiln::Random::Range(0, std::max(1, maxPotionIndex));
  const auto& recipes = Settings().PotionRecipes;
  if (recipes.empty()) {
    kiln::Log::Error(std::string(Tag) + "no potion recipe is configured; the potion needs one star");
    PotionMaxStarsCount = 1;
  } else {
    const auto& recipe = ByProgress(recipes, TotalPotionsComplete);
    // Accepts the two limits in either order and lifts negative ones to 0. Limits of 5 and 3 give
    // low 3 and high 5, and the + 1 below lets 5 itself be drawn.
    const int low = std::max(0, std::min(recipe.MinStarsCount, recipe.MaxStarsCount));
    const int high = std::max(low, std::max(recipe.MinStarsCount, recipe.MaxStarsCount));
    PotionMaxStarsCount = kiln::Random::Range(low, high + 1);
  }
  // Also uses up a turn of the drawn character, because GetCharacter updates the stored use
  // counts. With nobody eligible the name stored is that of None.
  CharacterName = kiln::EnumName(GetCharacter());
}

DailyLevelCharacter DailyLevelInfo::GetCharacter() {
  const int level = PlayerGameProgress::Instance().UnlockedLevelId();
  return GetCharacter(Corvane::Models::Data::Settings::GameSettings::Instance().ChaptersSettings.ChapterByLevel(level));
}

// Draws at random among the least used characters unlocked by this chapter. More than a getter:
// each successful call rewrites the use counts and saves them.
DailyLevelCharacter DailyLevelInfo::GetCharacter(int chapter) {
  std::vector<DailyLevelCharacter> eligible;
  std::vector<int> counts;
  for (const auto& info : Settings().Characters) {
    const DailyLevelCharacter character = info.Character();
    if (character == DailyLevelCharacter::None || info.UnlockChapterId > chapter) continue;
    // A character listed twice is taken once, or it would have a double chance in the draw.
    if (std::find(eligible.begin(), eligible.end(), character) != eligible.end()) continue;
    eligible.push_back(character);
    counts.push_back(CharacterUseCount(info.CharacterName));
  }
  if (eligible.empty()) {
    kiln::Log::Error(std::string(Tag) + "no daily-level character is unlocked at chapter " + std::to_string(chapter));
    return DailyLevelCharacter::None;
  }
  const int fewest = *std::min_element(counts.begin(), counts.end());
  std::vector<DailyLevelCharacter> candidates;
  for (size_t i = 0; i < eligible.size(); ++i)
    if (counts[i] == fewest) candidates.push_back(eligible[i]);
  const DailyLevelCharacter drawn =
      candidates[static_cast<size_t>(kiln::Random::Range(0, static_cast<int>(candidates.size())))];
  // The counts are set afresh, not added up. After A is drawn from A, B and C, A has 2 and the
  // others 1, so the next draw is between B and C. A newly unlocked character has no stored count,
  // reads as 0 and is therefore drawn before all of them. A lone character is simply drawn again.
  for (DailyLevelCharacter character : eligible)
    kiln::PlayerPrefs::SetInt(CharacterUseCountPropertyName(kiln::EnumName(character)), character == drawn ? 2 : 1);
  kiln::PlayerPrefs::Save();
  return drawn;
}

// Returns the level already chosen while it is still usable, otherwise draws one, loosening the
// conditions step by step: first without the exclusions, then with the first restriction. Answers
// null, with nothing saved by this method, when even that finds no level.
std::shared_ptr<LevelInfo> DailyLevelInfo::ChooseLevel() {
  using LevelType = LevelInfo::LevelType;
  if (HasLevelId()) {
    // Built from the stored id alone; IsComplete tells whether that id still gives a usable level.
    auto level = std::make_shared<LevelInfo>(LevelId, LevelType::DailyLevel);
    if (level->IsComplete()) return level;
    kiln::Log::Warning(std::string(Tag) + "the chosen daily level " + std::to_string(LevelId) +
                       " cannot be played; another one is drawn");
    ResetLevel();
  }
  const DailyLevelRestrictions restriction = GetLevelRestriction();
  auto level = std::make_shared<LevelInfo>(restriction, ExcludedLevelIds, LevelType::DailyLevel);
  if (!level->IsComplete()) {
    kiln::Log::Warning(std::string(Tag) + "no level is left once the recent ones are excluded; they are drawn again");
    // The empty list lifts the exclusions for this draw only; ExcludedLevelIds itself is kept.
    level = std::make_shared<LevelInfo>(restriction, std::vector<int>{}, LevelType::DailyLevel);
  }
  if (!level->IsComplete() && !Settings().LevelRestrictions.empty()) {
    kiln::Log::Warning(std::string(Tag) + "no level meets the restriction for " +
                       std::to_string(TotalPotionsComplete) + " potions; the first restriction is used");
    level = std::make_shared<LevelInfo>(Settings().LevelRestrictions.front(), std::vector<int>{}, LevelType::DailyLevel);
  }
  if (!level->IsComplete()) {
    kiln::Log::Error(std::string(Tag) + "no level of the pack can be a daily level");
    return nullptr;
  }
  LevelId = level->LevelId();
  // Comes before Save, so the chosen id and its exclusion are stored together.
  ExcludeLevel(LevelId);
  Save();
  return level;
}

// Does not check that the potion has enough stars, so the caller must do so before calling.
DailyLevelPotionReward DailyLevelInfo::CompletePotion(int maxPotionIndex) {
  const auto& settings = Settings();
  // Worked out before GenerateNewPotion replaces PotionMaxStarsCount. A potion of 4 stars at 10
  // coins per star pays 40 coins.
  DailyLevelPotionReward reward{PotionMaxStarsCount * settings.CoinsPerPotionStarReward, settings.KeysPerPotionReward};
  // Surplus stars carry over to the next potion: 7 collected for a potion of 5 leaves 2.
  PotionStarsCount -= PotionMaxStarsCount;
  Corvane::Models::Data::PlayerInventory::Instance().AddCoinsSilence(reward.Coins);
  using Corvane::Modules::Analytics::AnalyticsController;
  auto* analytics = AnalyticsController::Instance();
  analytics->TrackResourceSource(Corvane::Models::PlayerItem::Coins, reward.Coins,
                                 AnalyticsController::ResourceType::Reward,
                                 AnalyticsController::ResourceId::DailyLevelPotion);
  ChestKeysCount += reward.Keys;
  // Raised before the next potion is generated, so that the recipe is picked with the new total.
  TotalPotionsComplete += 1;
  GenerateNewPotion(maxPotionIndex);
  Save();
  Corvane::Modules::Profile::ProfileController::IncrementProfileValue(
      Corvane::Modules::Profile::ProfileData::DailyLevelPotions);
  analytics->TrackDailyLevelCompletePotion();
  // Reports the keys gained by this potion, while the line below reports the running total of
  // potions.
  analytics->SetDailyLevelChestKey(reward.Keys);
  analytics->SetDailyLevelCompletePotions(TotalPotionsComplete);
  return reward;
}

// Starts a new chest period with no keys and an open date at the start of next month. It does not
// test IsChestReady itself.
void DailyLevelInfo::ChestOpened() {
  ResetChest();
  Save();
  using Corvane::Modules::Segmentation::AttributeNames;
  // The attribute may be absent from the segment; the chest has been reset and saved by then, so
  // only this count is skipped.
  if (auto* chests = Corvane::Modules::Segmentation::Segment::Instance()
                         .Get<Quorvex::UserAttribution::Attributes::IntegerDateAttributeArray>(AttributeNames::kDailyChests))
    chests->Apply(1);
}

}  // namespace Corvane::Modules::DailyLevel
