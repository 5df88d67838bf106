/*
 * Keeps the amount of coins on each marked letter and pays it out when the letter opens. Two
 * records work together: coinsAmountMap_ holds amounts by cell index and is what gets saved, while
 * coinCharacters_ holds the cells that may still be paid. Cells enter the second record only
 * through OnMechanicsUpdated, so an amount alone is not enough for a payment. Setup fills the
 * board from the saved map or from the level's coin words, other mechanics add coins through
 * UpdateCoinsMechanics, and both opening callbacks end in Pay.
 */
#include "game/crossword/mechanics/CoinWordsCrosswordsMechanics.h"

#include <algorithm>
#include <charconv>

#include "analytics/AnalyticsController.h"
#include "data/PlayerInventory.h"
#include "engine/Log.h"
#include "foundation/effects/VfxType.h"
#include "shell/effects/collect/CollectItemsVfxManager.h"
#include "game/crossword/CrosswordController.h"
#include "game/crossword/mechanics/CrosswordMechanicsExtensions.h"
#include "game/crossword/mechanics/MechanicsHelper.h"

namespace Corvane::Screens::Game::Crossword::Mechanics {

namespace {
using Corvane::Modules::Analytics::AnalyticsController;
using LevelType = Corvane::Models::Data::LevelInfo::LevelType;
}  // namespace

bool CoinWordsCrosswordsMechanics::IsAvailable() {
  const CrosswordController* board = GetCrosswordController();
  return board && board->GetLevelInfo() && board->GetLevelInfo()->Type != LevelType::DailyLevel;
}

// Looks at the level's words, not at the coins on the board: coins placed by other mechanics do
// not count, and the answer stays true after the coins have been paid.
bool CoinWordsCrosswordsMechanics::ExistsAtLevel() const {
  const CrosswordController* board = GetCrosswordController();
  if (!board || !board->GetLevelInfo()) return false;
  const auto& words = board->GetLevelInfo()->Words;
  return std::any_of(words.begin(), words.end(), [](const auto& w) { return w.IsCoinWord; });
}

int CoinWordsCrosswordsMechanics::CoinsAt(int index) const {
  for (const auto& [i, amount] : coinsAmountMap_)
    if (i == index) return amount;
  return 0;
}

// Replaces an existing amount in place, so the entry keeps its position in the order: with 3:1 and
// 5:1, setting 3 to 4 gives 3:4, 5:1. A new index goes to the end.
void CoinWordsCrosswordsMechanics::SetAmount(int index, int amount) {
  for (auto& entry : coinsAmountMap_)
    if (entry.first == index) {
      entry.second = amount;
      return;
    }
  coinsAmountMap_.emplace_back(index, amount);
}

void CoinWordsCrosswordsMechanics::EraseAmount(int index) {
  std::erase_if(coinsAmountMap_, [index](const auto& entry) { return entry.first == index; });
}

// Both records are emptied before anything is read, so nothing carries over from an earlier board.
void CoinWordsCrosswordsMechanics::OnCrosswordSetup() {
  Subscribe();
  coinCharacters_.clear();
  coinsAmountMap_.clear();
  CrosswordController* board = GetCrosswordController();
  if (!board || !board->GetLevelInfo()) return;
  // Once the coins of a level have been laid out, only the saved map counts; reading the coin
  // words again would put back default amounts.
  if (MechanicsHelper::IsMechanicsCreatedOnLevel(*this)) {
    std::vector<std::pair<int, int>> stored;
    if (auto data = MechanicsHelper::LoadMechanicsData(*this)) {
      if (!data->is_object()) {
        kiln::Log::Error("[CoinWordsCrosswordsMechanics] the stored coins are no JSON object; none are restored");
      } else {
        for (const auto& [key, value] : data->items()) {
          int index = 0;
          auto [ptr, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
          // The whole key must be a number and the amount an integer: "12" passes, while "12a"
          // stops before its end and is skipped. One bad entry does not cost the others.
          if (ec != std::errc() || ptr != key.data() + key.size() || !value.is_number_integer()) {
            kiln::Log::Error("[CoinWordsCrosswordsMechanics] the stored coin entry \"" + key + "\" is skipped");
            continue;
          }
          stored.emplace_back(index, value.get<int>());
        }
      }
    }
    for (const auto& [index, amount] : stored) {
      CrosswordCharacterController* cell = MechanicsHelper::CellAt(*board, index, "coin cell");
      // A letter that is already open gets no coins back, even if the saved map still lists it.
      if (!cell || cell->State() != CharacterState::Default) continue;
      // The amount goes in before the mark, because OnMechanicsUpdated gives a marked cell without
      // an amount the default of 1, which would hide a saved amount of, say, 5.
      SetAmount(index, amount);
      cell->UpdateMechanics(CrosswordMechanics::CoinWords, false);
    }
    return;
  }
  for (const auto& word : board->GetLevelInfo()->Words) {
    if (!word.IsCoinWord) continue;
    for (const auto& cell : board->GetWordCharacterControllers(word)) {
      if (!cell || cell->State() != CharacterState::Default) continue;
      // A letter shared by two coin words is set twice but still holds 1 coin, since SetAmount
      // replaces and does not add.
      SetAmount(MechanicsHelper::CellIndex(*board, *cell), kBonusCoinsAmount);
      cell->UpdateMechanics(CrosswordMechanics::CoinWords, false);
    }
  }
  MechanicsHelper::MechanicsOnLevelCreated(*this);
}

// Replaces the cell's amount rather than adding to it: a cell with 1 coin given 5 ends with 5.
// Without a board the returned tween is empty, so callers check IsActive before using it.
kiln::Tween CoinWordsCrosswordsMechanics::UpdateCoinsMechanics(CrosswordCharacterController& character, int amount) {
  CrosswordController* board = GetCrosswordController();
  if (!board) return {};
  SetAmount(MechanicsHelper::CellIndex(*board, character), amount);
  return character.UpdateMechanics(CrosswordMechanics::CoinWords, true);
}

void CoinWordsCrosswordsMechanics::OnCharacterHinted(CrosswordCharacterController& character, kiln::Tween animation) {
  Pay(character, animation);
}

void CoinWordsCrosswordsMechanics::OnCharacterFound(CrosswordCharacterController& character, kiln::Tween animation) {
  Pay(character, animation);
}

void CoinWordsCrosswordsMechanics::Pay(CrosswordCharacterController& character, kiln::Tween animation) {
  // This check makes the payment happen once: the cell leaves the set below, so a second call for
  // the same letter returns here.
  if (!coinCharacters_.contains(&character)) return;
  CrosswordController* board = GetCrosswordController();
  const int index = board ? MechanicsHelper::CellIndex(*board, character) : -1;
  // The amount is read before the entry is erased, and both records are cleared before the mark is
  // removed.
  const int amount = CoinsAt(index);
  EraseAmount(index);
  coinCharacters_.erase(&character);
  // The coins are credited right away, independent of the animation. If the cell is gone when the
  // callback runs, only the flight is lost, not the coins.
  Corvane::Models::Data::PlayerInventory::Instance().AddCoinsSilence(amount);
  kiln::Ref<CrosswordCharacterController> cell = &character;
  MechanicsHelper::OnAnimationStart(animation, [cell, amount] {
    if (!cell) return;
    cell->UpdateMechanics(CrosswordMechanics::None, false);
    Corvane::Views::VFX::Common::CollectItems::CollectItemsVfxManager::Instance().Show(
        Corvane::Models::PlayerItem::Coins, cell->GetTransform().Position(), amount,
        Corvane::Views::VFX::VfxType::CollectItems, false, false);
  });
  AnalyticsController::Instance()->TrackResourceSource(Corvane::Models::PlayerItem::Coins, amount,
                                                       AnalyticsController::ResourceType::GamePlay,
                                                       AnalyticsController::ResourceId::CoinsWords);
}

void CoinWordsCrosswordsMechanics::OnMechanicsUpdated(CrosswordCharacterController& character) {
  CrosswordController* board = GetCrosswordController();
  const int index = board ? MechanicsHelper::CellIndex(*board, character) : -1;
  // Tests the single bit, so a cell that is also cursed (1 | 8 = 9) still counts as a coin cell.
  if (CrosswordMechanicsExtensions::Contains(character.GetCrosswordMechanics(), CrosswordMechanics::CoinWords)) {
    coinCharacters_.insert(&character);
    // An amount of 0 reads the same as no entry, so a cell marked with 0 coins ends up with the
    // default of 1.
    if (CoinsAt(index) == 0 && index >= 0) SetAmount(index, kBonusCoinsAmount);
  } else {
    // Losing the mark drops the coins without paying them. After Pay this finds nothing left to
    // remove.
    coinCharacters_.erase(&character);
    EraseAmount(index);
  }
}

bool CoinWordsCrosswordsMechanics::SaveCrosswordState(const Corvane::Models::Data::LevelInfo&,
                                                      const std::vector<std::string>&) {
  // Starts as an object so that an empty map is stored as {}, which setup accepts as no coins
  // instead of reporting an error.
  kiln::Json data = kiln::Json::object();
  for (const auto& [index, amount] : coinsAmountMap_) data[std::to_string(index)] = amount;
  MechanicsHelper::SaveMechanicsData(*this, data);
  return false;
}

}  // namespace Corvane::Screens::Game::Crossword::Mechanics
