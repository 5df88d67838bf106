/*
 * Keeps the per-mechanic records of a level in PlayerPrefs and translates between letter cells and
 * the indexes stored for them. Nearly all keys are built from the board's level type and the
 * mechanic's kind, so mechanics of different kinds do not share records. Creation and tutorial
 * records hold a level id, and comparing it with the board's current id tells whether they belong
 * to this level. Malformed stored text is logged and skipped rather than passed on.
 */
#include "game/crossword/mechanics/MechanicsHelper.h"

#include <charconv>

#include "data/PlayerPrefsKeys.h"
#include "engine/Log.h"
#include "foundation/PlayerPrefsExtensions.h"
#include "game/crossword/CrosswordController.h"
#include "game/tutorials/CoinMidasSecondStepTutorialLogic.h"
#include "game/tutorials/TutorialSetting.h"

namespace Corvane::Screens::Game::Crossword::Mechanics {

namespace {

using Corvane::Models::Data::PlayerPrefsKeys;
using LevelType = Corvane::Models::Data::LevelInfo::LevelType;

// A missing board or level counts as Simple, so the keys can still be built, but they then address
// the records of simple levels.
LevelType TypeOf(const MechanicsHelper::Mechanic& mechanic) {
  const CrosswordController* board = mechanic.GetCrosswordController();
  return board && board->GetLevelInfo() ? board->GetLevelInfo()->Type : LevelType::Simple;
}

std::string CreatedKey(const MechanicsHelper::Mechanic& m) {
  return PlayerPrefsKeys::MechanicsCreatedOnLevel(TypeOf(m), m.GetCrosswordMechanics());
}
std::string PositionsKey(const MechanicsHelper::Mechanic& m) {
  return PlayerPrefsKeys::MechanicsPositions(TypeOf(m), m.GetCrosswordMechanics());
}
std::string TutorialKey(const MechanicsHelper::Mechanic& m) {
  return PlayerPrefsKeys::MechanicsTutorialLevelId(TypeOf(m), m.GetCrosswordMechanics());
}

}  // namespace

std::string MechanicsHelper::DataKey(const Mechanic& m) {
  return PlayerPrefsKeys::MechanicsData(TypeOf(m), m.GetCrosswordMechanics());
}

int MechanicsHelper::BoardLevelId(const Mechanic& mechanic) {
  const CrosswordController* board = mechanic.GetCrosswordController();
  return board && board->GetLevelInfo() ? board->GetLevelInfo()->LevelId() : kNoLevel;
}

bool MechanicsHelper::IsMechanicsCreatedOnLevel(const Mechanic& mechanic) {
  return MechanicsCreationLevel(mechanic) == BoardLevelId(mechanic);
}

int MechanicsHelper::MechanicsCreationLevel(const Mechanic& mechanic) {
  return kiln::PlayerPrefs::GetInt(CreatedKey(mechanic), kNoLevel);
}

// Flushes the preferences at once, unlike the other writers here, which leave saving to a later
// flush.
void MechanicsHelper::MechanicsOnLevelCreated(const Mechanic& mechanic) {
  kiln::PlayerPrefs::SetInt(CreatedKey(mechanic), BoardLevelId(mechanic));
  kiln::PlayerPrefs::Save();
}

void MechanicsHelper::ResetMechanicsCreationLevel(const Mechanic& mechanic) {
  kiln::PlayerPrefs::SetInt(CreatedKey(mechanic), kNoLevel);
}

// Positions 3, 7 and 12 become "3,7,12". An empty list becomes the empty string, which loads as an
// empty list again.
void MechanicsHelper::SaveMechanicsPositions(const Mechanic& mechanic, const std::vector<int>& positions) {
  std::string text;
  for (size_t i = 0; i < positions.size(); ++i) {
    if (i) text += ",";
    text += std::to_string(positions[i]);
  }
  kiln::PlayerPrefs::SetString(PositionsKey(mechanic), text);
}

// Bad pieces are dropped one by one and the rest survive: "3,x,7" loads as 3 and 7 with one logged
// error. Later positions move up in that case, so a position's place in the result may differ from
// its place when saved.
std::vector<int> MechanicsHelper::LoadMechanicsPositions(const Mechanic& mechanic) {
  const std::string text = kiln::PlayerPrefs::GetString(PositionsKey(mechanic), "");
  std::vector<int> positions;
  if (text.empty()) return positions;
  size_t start = 0;
  // The bound includes text.size() so that an empty piece after a trailing comma is also seen and
  // logged. After the last piece, start becomes size + 1 and the loop ends.
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::string_view piece(text.data() + start, end - start);
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    int value = 0;
    auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // Requiring the parse to reach the end of the piece rejects "12a", which from_chars alone
    // would accept as 12. A number too large for int fails through ec.
    if (piece.empty() || ec != std::errc() || ptr != piece.data() + piece.size())
      kiln::Log::Error("[MechanicsHelper] the stored position \"" + std::string(piece) + "\" under " +
                       PositionsKey(mechanic) + " is no number; it is skipped");
    else
      positions.push_back(value);
    start = end + 1;
  }
  return positions;
}

// Empty references are left out, and a cell that is not on the board is written as -1. Without a
// board an empty list replaces whatever was stored.
void MechanicsHelper::SaveMechanicsCells(const Mechanic& mechanic,
                                         const std::vector<kiln::Ref<CrosswordCharacterController>>& cells) {
  const CrosswordController* board = mechanic.GetCrosswordController();
  std::vector<int> positions;
  if (board)
    for (const auto& cell : cells)
      if (cell) positions.push_back(CellIndex(*board, *cell));
  SaveMechanicsPositions(mechanic, positions);
}

void MechanicsHelper::ResetMechanicsPositions(const Mechanic& mechanic) {
  kiln::PlayerPrefs::SetString(PositionsKey(mechanic), "");
}

// A JSON null is stored as empty text, so LoadMechanicsData reports it as no data.
void MechanicsHelper::SaveMechanicsData(const Mechanic& mechanic, const kiln::Json& data) {
  kiln::PlayerPrefs::SetString(DataKey(mechanic), data.is_null() ? "" : data.dump());
}

std::optional<kiln::Json> MechanicsHelper::LoadMechanicsData(const Mechanic& mechanic) {
  const std::string text = kiln::PlayerPrefs::GetString(DataKey(mechanic), "");
  if (text.empty()) return std::nullopt;
  // The false argument turns off exceptions, so broken text comes back as a discarded value, which
  // must be checked before use.
  kiln::Json data = kiln::Json::parse(text, nullptr, false);
  if (data.is_discarded()) {
    kiln::Log::Error("[MechanicsHelper] the stored data under " + DataKey(mechanic) + " is no JSON; it is ignored");
    return std::nullopt;
  }
  return data;
}

void MechanicsHelper::ResetMechanicsData(const Mechanic& mechanic) {
  kiln::PlayerPrefs::SetString(DataKey(mechanic), "");
}

int MechanicsHelper::TutorialLevel(const Mechanic& mechanic) {
  return kiln::PlayerPrefs::GetInt(TutorialKey(mechanic), kNoLevel);
}

bool MechanicsHelper::IsTutorialLevel(const Mechanic& mechanic) {
  return TutorialLevel(mechanic) == BoardLevelId(mechanic);
}

void MechanicsHelper::ResetTutorialLevel(const Mechanic& mechanic) {
  kiln::PlayerPrefs::SetInt(TutorialKey(mechanic), kNoLevel);
}

// Level 0 stands for the board's current level; another value is stored as given.
void MechanicsHelper::ActivateTutorialOnLevel(const Mechanic& mechanic, int level) {
  kiln::PlayerPrefs::SetInt(TutorialKey(mechanic), level == 0 ? BoardLevelId(mechanic) : level);
}

// Overwrites the tutorial's level id in the same record, so TutorialLevel returns kTutorialPassed
// from then on until the record is reset or activated again.
void MechanicsHelper::PassTutorial(const Mechanic& mechanic) {
  kiln::PlayerPrefs::SetInt(TutorialKey(mechanic), kTutorialPassed);
}

// Tests whether the cell belongs to the most recently found word. The mechanic serves to reach the
// board; which mechanic the cell carries is not examined.
bool MechanicsHelper::LastWordContainsMechanics(const Mechanic& mechanic, const CrosswordCharacterController& cell) {
  const CrosswordController* board = mechanic.GetCrosswordController();
  if (!board || board->AlreadyFoundWords().empty()) return false;
  const auto* word = board->GetWordInfoBySelectedWord(board->AlreadyFoundWords().back());
  if (!word) return false;
  for (const auto& wordCell : board->GetWordCharacterControllers(*word))
    if (wordCell.Get() == &cell) return true;
  return false;
}

// Cells are matched by address, and the index is the place in CharacterCellsList. Stored positions
// therefore stay meaningful as long as that list is built in the same order for the level.
int MechanicsHelper::CellIndex(const CrosswordController& board, const CrosswordCharacterController& cell) {
  const auto& cells = board.CharacterCellsList();
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i].Get() == &cell) return static_cast<int>(i);
  return -1;
}

// The index comes from storage and may not fit the present board, so callers must handle null. The
// text in what serves the log message.
CrosswordCharacterController* MechanicsHelper::CellAt(const CrosswordController& board, int index,
                                                      const std::string& what) {
  const auto& cells = board.CharacterCellsList();
  if (index < 0 || index >= static_cast<int>(cells.size())) {
    kiln::Log::Error("[MechanicsHelper] the stored " + what + " " + std::to_string(index) +
                     " lies outside the board's " + std::to_string(cells.size()) + " letter cells; it is skipped");
    return nullptr;
  }
  return cells[index].Get();
}

// Runs the action when an active tween starts playing, or right away if there is none. The action
// may thus run after this call returns, so whatever it captures must live that long.
void MechanicsHelper::OnAnimationStart(kiln::Tween animation, std::function<void()> action) {
  if (animation.IsActive())
    animation.OnPlay([action = std::move(action)] { action(); });
  else
    action();
}

// Clears what this mechanic stored for the current level and leaves records that name another
// level alone. Both ownership checks come before their resets, because a reset replaces the level
// id they compare.
void MechanicsHelper::ResetLevelRecords(const Mechanic& mechanic) {
  if (IsMechanicsCreatedOnLevel(mechanic)) {
    ResetMechanicsCreationLevel(mechanic);
    ResetMechanicsData(mechanic);
    ResetMechanicsPositions(mechanic);
  }
  if (!IsTutorialLevel(mechanic)) return;
  ResetTutorialLevel(mechanic);
  // The remaining steps take the tutorial back to its beginning: the saved step goes and each of
  // the mechanic's tutorials is made active again.
  kiln::PlayerPrefs::DeleteKey(PlayerPrefsKeys::MechanicsCurrentTutorialStep(mechanic.GetCrosswordMechanics()));
  for (auto tutorial : mechanic.AllMechanicsTutorials()) Corvane::Tutorials::TutorialSetting::SetActivity(tutorial, true);
  if (mechanic.GetCrosswordMechanics() == CrosswordMechanics::CoinMidas)
    Corvane::Tutorials::CoinMidasSecondStepTutorialLogic::DeleteTutorialData();
}

// One flag shared by all mechanics and level types, false until it is first set.
bool MechanicsHelper::IsNearestMechanicsChecked() {
  return Corvane::Utils::PlayerPrefsExtensions::GetBool(PlayerPrefsKeys::NearestMechanicsWasChecked(), false);
}

void MechanicsHelper::IsNearestMechanicsChecked(bool value) {
  Corvane::Utils::PlayerPrefsExtensions::SetBool(PlayerPrefsKeys::NearestMechanicsWasChecked(), value);
}

}  // namespace Corvane::Screens::Game::Crossword::Mechanics
