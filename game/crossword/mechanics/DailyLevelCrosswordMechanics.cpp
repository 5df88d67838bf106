/*
 * Runs the ingredient round of a daily level, from restoring a saved board to paying out stars.
 * Setup reads the stored JSON state and either puts the ingredient back on its cell or draws a new
 * one. Each hinted or found letter is then compared with the one cell held in
 * ingredientCharacterController_, and a match leads through CollectIngredient to the next draw and
 * a save. The running count feeds the header, the stored state and, at completion, the star total.
 */
#include "game/crossword/mechanics/DailyLevelCrosswordMechanics.h"

#include <algorithm>
#include <cmath>

#include "analytics/AnalyticsController.h"
#include "analytics/attribution/IntegerDateAttributeArray.h"
#include "analytics/segmentation/AttributeNames.h"
#include "analytics/segmentation/Segment.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/settings/GameSettings.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/DateTime.h"
#include "engine/tween/Tweening.h"
#include "foundation/effects/VfxPool.h"
#include "shell/effects/collect/CollectItemsVfxManager.h"
#include "shell/effects/collect/SimpleCollectVfx.h"
#include "game/crossword/CrosswordController.h"
#include "game/crossword/DailyLevelCrosswordStateData.h"
#include "game/crossword/mechanics/ConfiguredMechanicsSupport.h"
#include "game/crossword/mechanics/MechanicsHelper.h"
#include "game/crossword/mechanics/views/DailyLevelCrosswordMechanicsView.h"
#include "game/views/DailyLevelHeaderView.h"
#include "online/profile/ProfileController.h"

namespace Corvane::Screens::Game::Crossword::Mechanics {

namespace {
using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Modules::Analytics::AnalyticsController;
using LevelType = Corvane::Models::Data::LevelInfo::LevelType;
using CellRef = kiln::Ref<CrosswordCharacterController>;

const auto& Settings() { return Corvane::Models::Data::Settings::GameSettings::Instance().DailyLevelSettings; }
}  // namespace

DailyLevelCrosswordMechanics::DailyLevelCrosswordMechanics(CrosswordController* board,
                                                           Corvane::Screens::Game::Views::DailyLevelHeaderView* header)
    : BaseCrosswordMechanics(board), headerView_(header) {}

bool DailyLevelCrosswordMechanics::IsAvailable() { return ExistsAtLevel(); }

bool DailyLevelCrosswordMechanics::ExistsAtLevel() const {
  const CrosswordController* board = GetCrosswordController();
  return board && board->GetLevelInfo() && board->GetLevelInfo()->Type == LevelType::DailyLevel;
}

// With shares 0.25, 0.5 and 1 on a level of 10 words the products 2.5, 5 and 10 give the
// thresholds 2, 5 and 10.
std::vector<int> DailyLevelCrosswordMechanics::Thresholds(const std::vector<float>& progress, int wordCount) {
  std::vector<int> thresholds;
  for (float share : progress)
    thresholds.push_back(static_cast<int>(std::nearbyint(static_cast<double>(share) * wordCount)));
  return thresholds;
}

// Each threshold is tested on its own, so the list need not be sorted. With thresholds 2, 5 and
// 10, a count of 6 reaches two of them and gives 2 stars.
int DailyLevelCrosswordMechanics::StarsByIngredients(int count) const {
  return static_cast<int>(std::count_if(ingredientsToStarsCount_.begin(), ingredientsToStarsCount_.end(),
                                        [count](int threshold) { return count >= threshold; }));
}

// The count has to be settled before the header is set up at the end, since the header shows it
// together with the thresholds.
void DailyLevelCrosswordMechanics::OnCrosswordSetup() {
  Subscribe();
  CrosswordController* board = GetCrosswordController();
  if (!board || !board->GetLevelInfo()) return;
  const std::string stored = PlayerGameProgress::Instance().DailyLevelCrosswordState();
  DailyLevelCrosswordStateData state;
  // An empty state, as OnLevelComplete leaves it, and one that fails to parse are treated alike:
  // the count starts at 0 and a first ingredient is drawn.
  if (stored.empty() || !kiln::JsonUtility::FromJsonOverwrite(stored, state)) {
    currentIngredientsCount_ = 0;
    SpawnIngredient();
  } else {
    currentIngredientsCount_ = state.TotalIngredientsCount;
    // A board whose words are all guessed keeps its restored count but gets no new ingredient.
    if (!board->IsAllWordsGuessed()) {
      CrosswordCharacterController* cell = nullptr;
      if (state.IngredientCellIndex >= 0)
        cell = MechanicsHelper::CellAt(*board, state.IngredientCellIndex, "ingredient cell");
      // The stored cell is reused while its letter is still closed. A negative index, an index
      // outside the board or a letter that is no longer closed leads to a fresh draw, and the
      // count is kept.
      if (cell && cell->State() == CharacterState::Default) {
        ingredientCharacterController_ = cell;
        cell->UpdateMechanics(CrosswordMechanics::DailyLevel, false);
      } else {
        SpawnIngredient();
      }
    }
  }
  // Saved here because the branches above may have drawn a new cell, which the stored state does
  // not know yet.
  board->SaveCrosswordsState();
  ingredientsToStarsCount_ =
      Thresholds(Settings().IngredientsProgress, static_cast<int>(board->GetLevelInfo()->Words.size()));
  if (auto* header = headerView_.Get()) header->Setup(currentIngredientsCount_, ingredientsToStarsCount_);
}

// Drops the old cell first, so a draw that finds nothing leaves no ingredient behind and
// SaveCrosswordState writes -1. Returns whether a cell was found.
bool DailyLevelCrosswordMechanics::SpawnIngredient() {
  ingredientCharacterController_.Reset();
  CrosswordController* board = GetCrosswordController();
  if (!board) return false;
  std::vector<CellRef> candidates;
  for (const CellRef& cell : board->CharacterCellsList())
    if (std::find(lastFoundedWordCharacters_.begin(), lastFoundedWordCharacters_.end(), cell) ==
        lastFoundedWordCharacters_.end())
      candidates.push_back(cell);
  if (candidates.empty()) return false;
  const int count = static_cast<int>(candidates.size());
  // One random start followed by a walk around the ring tries every candidate once and ends even
  // if no letter is closed. With 5 candidates and start 3 the order is 3, 4, 0, 1, 2.
  const int start = kiln::Random::Range(0, count);
  for (int k = 0; k < count; ++k) {
    CrosswordCharacterController* cell = candidates[(start + k) % count].Get();
    if (!cell || cell->State() != CharacterState::Default) continue;
    ingredientCharacterController_ = cell;
    cell->UpdateMechanics(CrosswordMechanics::DailyLevel, false);
    if (auto* view = dynamic_cast<Views::DailyLevelCrosswordMechanicsView*>(
            cell->GetMechanicsView(CrosswordMechanics::DailyLevel)))
      view->GenerateRandomIngredientSprite();
    return true;
  }
  return false;
}

// The cells are kept for the next SpawnIngredient. They must be stored before this word's letters
// report as opened, otherwise the next ingredient could land on a letter of the same word that is
// still closed.
void DailyLevelCrosswordMechanics::OnWordFound(const Corvane::Models::Data::WordInfo& wordInfo, bool) {
  if (CrosswordController* board = GetCrosswordController())
    lastFoundedWordCharacters_ = board->GetWordCharacterControllers(wordInfo);
}

void DailyLevelCrosswordMechanics::OnCharacterHinted(CrosswordCharacterController& character, kiln::Tween) {
  if (ingredientCharacterController_.Get() == &character) CollectIngredient(character);
}

void DailyLevelCrosswordMechanics::OnCharacterFound(CrosswordCharacterController& character, kiln::Tween) {
  if (ingredientCharacterController_.Get() == &character) CollectIngredient(character);
}

// The count, the coins and the saved state change at once, while the flights are mere display that
// catches up later. The position and sprite are read before the cell's mechanic is cleared.
void DailyLevelCrosswordMechanics::CollectIngredient(CrosswordCharacterController& character) {
  CrosswordController* board = GetCrosswordController();
  ++currentIngredientsCount_;
  const kiln::Vector3 from = character.GetTransform().Position();
  // The flight ends later, so its callback holds a reference it can test and its own copy of the
  // count. A further ingredient collected in the meantime does not alter the number this flight
  // delivers.
  kiln::Ref<Corvane::Screens::Game::Views::DailyLevelHeaderView> header = headerView_;
  const int count = currentIngredientsCount_;
  kiln::SpritePtr picture;
  if (auto* view =
          dynamic_cast<Views::DailyLevelCrosswordMechanicsView*>(character.GetMechanicsView(CrosswordMechanics::DailyLevel)))
    picture = view->CurrentIngredientSprite();
  using Corvane::Views::VFX::VfxPool;
  auto* flight = VfxPool::IsNull() ? nullptr
                                   : dynamic_cast<Corvane::Views::VFX::Common::CollectItems::SimpleCollectVfx*>(
                                         VfxPool::Instance()->GetPoolItem(
                                             Corvane::Views::VFX::VfxType::DailyLevelCollectIngredients,
                                             board ? &board->GetTransform() : nullptr, true));
  // Without a pooled effect or an anchor to fly to, the header gets the new count immediately
  // instead of on landing.
  if (flight && header && header->collectIngredientAnchor) {
    kiln::Tween fly = flight->Show(from, header->collectIngredientAnchor->Position(), picture, 0, kIngredientFlyDelay, false);
    kiln::OnCompletion(fly, [header, count] {
      if (header) header->UpdateIngredientCount(count, true);
    });
  } else if (header) {
    header->UpdateIngredientCount(count, true);
  }
  ConfiguredMechanicsSupport::Play(Corvane::Audio::AudioActionType::StarBoxEventStarShow);
  const auto& settings = Settings();
  // Taking min and max accepts the two settings in either order, and the + 1 makes the larger one
  // reachable: 3 and 5 call Range(3, 6), which yields 3, 4 or 5.
  const int reward = kiln::Random::Range(std::min(settings.CoinsPerIngredientMinReward, settings.CoinsPerIngredientMaxReward),
                                         std::max(settings.CoinsPerIngredientMinReward, settings.CoinsPerIngredientMaxReward) + 1);
  Corvane::Models::Data::PlayerInventory::Instance().AddCoinsSilence(reward);
  kiln::Tweening::DelayedCall(
      kCoinsFlyDelay,
      [from, reward] {
        Corvane::Views::VFX::Common::CollectItems::CollectItemsVfxManager::Instance().Show(
            Corvane::Models::PlayerItem::Coins, from, reward, Corvane::Views::VFX::VfxType::CollectItems, false, false);
      },
      true);
  // The old cell is cleared before the draw. In the opposite order, a draw that picked this same
  // cell would have its new mark wiped. The save follows both, so it stores the new cell with the
  // raised count.
  character.UpdateMechanics(CrosswordMechanics::None, false);
  SpawnIngredient();
  if (board) board->SaveCrosswordsState();
  Corvane::Modules::Profile::ProfileController::IncrementProfileValue(
      Corvane::Modules::Profile::ProfileData::DailyLevelIngredients);
  AnalyticsController::Instance()->TrackResourceSource(Corvane::Models::PlayerItem::Coins, reward,
                                                       AnalyticsController::ResourceType::Reward,
                                                       AnalyticsController::ResourceId::DailyLevelIngredient);
}

// The cell is stored as its index in the board's cell list, with -1 for no ingredient, which
// OnCrosswordSetup answers with a new draw.
bool DailyLevelCrosswordMechanics::SaveCrosswordState(const Corvane::Models::Data::LevelInfo& levelInfo,
                                                      const std::vector<std::string>& alreadyFoundWords) {
  CrosswordController* board = GetCrosswordController();
  const int index =
      board && ingredientCharacterController_ ? MechanicsHelper::CellIndex(*board, *ingredientCharacterController_) : -1;
  DailyLevelCrosswordStateData state(levelInfo.LevelId(), levelInfo.Words, alreadyFoundWords, currentIngredientsCount_,
                                     index);
  PlayerGameProgress::Instance().DailyLevelCrosswordState(state.ToJson());
  return true;
}

void DailyLevelCrosswordMechanics::OnLevelComplete() {
  auto& progress = PlayerGameProgress::Instance();
  auto record = progress.DailyLevelInfo();
  const int stars = StarsByIngredients(currentIngredientsCount_);
  // The gain is measured against the best result so far, so it must be computed before that field
  // is raised. With a best of 1, finishing with 3 stars adds 2 to PotionStarsCount; a later finish
  // with 2 adds 0 and the best stays 3.
  const int gain = std::max(0, stars - record.LevelStarsCount);
  record.LevelStarsCount = std::max(record.LevelStarsCount, stars);
  record.LevelId = -1;
  record.PotionStarsCount += gain;
  // Ticks are 100 ns units, 10,000,000 to the second. A delay of 30 minutes is 18,000,000,000
  // ticks, beyond 32 bits, hence the cast before the multiplication.
  record.ResetLevelTimestamp =
      kiln::DateTime::Now().Ticks() + static_cast<int64_t>(Settings().ResetLevelDelayMinutes) * 60 * 10'000'000LL;
  progress.DailyLevelInfo(record);
  // Clearing the state makes the next setup start from a count of 0 rather than resume this
  // finished board.
  progress.DailyLevelCrosswordState("");
  using Corvane::Modules::Segmentation::AttributeNames;
  if (auto* dailyStars = Corvane::Modules::Segmentation::Segment::Instance()
                             .Get<Quorvex::UserAttribution::Attributes::IntegerDateAttributeArray>(
                                 AttributeNames::kDailyLevelStars))
    dailyStars->Apply(gain);
  AnalyticsController::Instance()->TrackDailyLevelCollectStars(record.LevelStarsCount);
}

}  // namespace Corvane::Screens::Game::Crossword::Mechanics
