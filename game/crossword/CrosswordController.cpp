/*
 * Owns the board of one level: Setup checks the level, fills the grid from the letter pool,
 * restores a stored game, lets mechanics join and sizes the cells. Words are then opened by a
 * swipe through OnWordSelected or by a hint through OnCellHintedAnimation, and both end in
 * AcceptWord, which marks the word, tells the mechanics and saves. The words of the level hold the
 * progress, while the cells show it. A map from cell to word positions links the two, so a letter
 * opened in one word also counts in the words that cross it.
 */
#include "game/crossword/CrosswordController.h"

#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "data/PlayerGameProgress.h"
#include "data/PlayerInventory.h"
#include "data/settings/PlayerSystemSettings.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "foundation/LayoutExtension.h"
#include "game/CurrentWordController.h"
#include "game/GameScreenController.h"
#include "game/GameCharactersPool.h"
#include "game/crossword/CrosswordStateData.h"
#include "game/crossword/DailyLevelCrosswordStateData.h"
#include "game/crossword/mechanics/MechanicsHelper.h"
#include "game/tutorials/TutorialSetting.h"
#include "online/profile/ProfileController.h"

namespace Corvane::Screens::Game::Crossword {

namespace {

using Corvane::Models::Data::PlayerGameProgress;
using Corvane::Models::Data::Settings::PlayerSystemSettings;
using Corvane::Modules::Analytics::AnalyticsController;
using Corvane::Modules::Profile::ProfileController;
using Corvane::Modules::Profile::ProfileData;
using LevelType = Corvane::Models::Data::LevelInfo::LevelType;

std::string LevelText(const Corvane::Models::Data::LevelInfo& level) {
  return "level " + std::to_string(level.LevelId()) + " (" + std::string(kiln::EnumName(level.Type)) + ")";
}

}  // namespace

void CrosswordController::SetLevelInfo(std::shared_ptr<LevelInfo> levelInfo) {
  // Levels are compared by pointer: the same object set again keeps the map, while an equal copy
  // rebuilds it.
  const bool changed = levelInfo != levelInfo_;
  levelInfo_ = std::move(levelInfo);
  if (!changed) return;
  // The map holds word indexes of the old level, which would point at wrong words in the new one.
  cellsWordInfoMap_.clear();
  if (isBuilt_ && levelInfo_) MapCellsToWords();
}

void CrosswordController::MapCellsToWords() {
  cellsWordInfoMap_.clear();
  for (size_t w = 0; w < levelInfo_->Words.size(); ++w) {
    const WordInfo& word = levelInfo_->Words[w];
    for (int i = 0; i < word.Length(); ++i) {
      auto p = word.CharacterPosition(i);
      // A level set on a grid built for another may reach past it.
      if (p.x < 0 || p.x >= static_cast<int>(cells_.size()) || p.y < 0 || p.y >= static_cast<int>(cells_[p.x].size()))
        continue;
      // A cell where two words cross gets two entries, for instance {0, 2} and {3, 0}: third
      // letter of the first word and first letter of the fourth. Entries follow the order of the
      // level's words. The caller must have set a level.
      if (CrosswordCharacterController* cell = cells_[p.x][p.y].Get()) cellsWordInfoMap_[cell].push_back({w, i});
    }
  }
}

kiln::RectTransform& CrosswordController::GetRectTransform() {
  if (!rectTransform_) {
    rectTransform_ = GetGameObject().GetComponent<kiln::RectTransform>();
    if (!rectTransform_) rectTransform_ = GetGameObject().AddComponent<kiln::RectTransform>();
  }
  return *rectTransform_;
}

kiln::GridLayoutGroup& CrosswordController::GetGridLayoutGroup() {
  if (!gridLayoutGroup_) {
    gridLayoutGroup_ = GetGameObject().GetComponent<kiln::GridLayoutGroup>();
    if (!gridLayoutGroup_) gridLayoutGroup_ = GetGameObject().AddComponent<kiln::GridLayoutGroup>();
  }
  return *gridLayoutGroup_;
}

// ---- Set-up ------------------------------------------------------------------

void CrosswordController::ReleaseCells() {
  // Click subscriptions go before the cells do, so a cell handed to another board no longer calls
  // this one.
  cellClicks_.Clear();
  // Tests for the pool before asking for it; without one the cells are simply forgotten here.
  GameCharactersPool* pool = GameCharactersPool::IsNull() ? nullptr : GameCharactersPool::Instance();
  for (auto& row : cells_)
    for (auto& cell : row)
      if (cell && pool) pool->ReleasePoolItem(cell.Get());
  cells_.clear();
  cellsWordInfoMap_.clear();
  characterCellsList_.clear();
}

// Checks the whole level before a single cell is taken from the pool. Setup relies on this when it
// later indexes the grid without bounds checks.
bool CrosswordController::CheckLevelFitsGrid() const {
  const int rows = levelInfo_->Size.x;
  const int columns = levelInfo_->Size.y;
  if (rows < 0 || columns < 0) {
    kiln::Log::Error("[Crossword] " + LevelText(*levelInfo_) + " has a grid of " + std::to_string(rows) + " x " +
                     std::to_string(columns) + "; the level is refused");
    return false;
  }
  std::vector<std::string> letters(static_cast<size_t>(rows) * static_cast<size_t>(columns));
  for (const WordInfo& word : levelInfo_->Words) {
    if (word.Length() == 0) {
      kiln::Log::Error("[Crossword] " + LevelText(*levelInfo_) + " has an empty word; the level is refused");
      return false;
    }
    for (int i = 0; i < word.Length(); ++i) {
      auto p = word.CharacterPosition(i);
      if (p.x < 0 || p.x >= rows || p.y < 0 || p.y >= columns) {
        kiln::Log::Error("[Crossword] word \"" + word.Word() + "\" of " + LevelText(*levelInfo_) +
                         " does not fit its " + std::to_string(rows) + " x " + std::to_string(columns) +
                         " grid; the level is refused");
        return false;
      }
      std::string& cell = letters[static_cast<size_t>(p.x) * columns + p.y];
      // Crossing words share one cell and so must agree on its letter. Otherwise the later word
      // would overwrite the earlier one's letter on the board.
      if (!cell.empty() && cell != word.Letters()[i]) {
        kiln::Log::Error("[Crossword] word \"" + word.Word() + "\" of " + LevelText(*levelInfo_) + " puts \"" +
                         word.Letters()[i] + "\" on the cell (" + std::to_string(p.x) + ", " + std::to_string(p.y) +
                         ") that a crossing word holds as \"" + cell + "\"; the level is refused");
        return false;
      }
      cell = word.Letters()[i];
    }
  }
  return true;
}

bool CrosswordController::Setup(kiln::Ref<GameScreenController> gameScreenController,
                                std::vector<MechanicsPtr> mechanics,
                                std::vector<ConfiguredMechanicsPtr> configuredMechanics) {
  gameScreenController_ = gameScreenController;
  // Everything from the last level is dropped before the checks, so a refused level leaves an
  // empty board with isBuilt_ false, and SaveCrosswordsState then writes nothing.
  alreadyFoundWords_.clear();
  mechanics_.clear();
  isBuilt_ = false;
  levelInfoState_ = LevelInfoState::Start;
  ReleaseCells();

  if (!levelInfo_) {
    kiln::Log::Error("[Crossword] the board was set up without a level");
    return false;
  }
  if (!CheckLevelFitsGrid()) return false;

  const int rows = levelInfo_->Size.x;
  const int columns = levelInfo_->Size.y;
  GameCharactersPool* pool = GameCharactersPool::Instance();
  kiln::RectTransform& board = GetRectTransform();
  // The outer index is the row and the inner one the column, matching x and y of the level's size
  // and of a letter's position.
  cells_.assign(rows, std::vector<CellRef>(columns));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      auto* cell = pool->GetCharacter<CrosswordCharacterController>(GameCharacter::Crossword, &board);
      if (!cell) {
        kiln::Log::Error("[Crossword] the letter pool has no board cell; " + LevelText(*levelInfo_) +
                         " cannot be shown");
        // Returns the cells taken so far; the slots not yet filled are null and are skipped.
        ReleaseCells();
        return false;
      }
      // Cells start blank, and the words fill in their letters in a second pass, so cells outside
      // every word stay empty.
      cell->Setup("");
      cells_[r][c] = cell;
    }
  }
  GetGridLayoutGroup().constraintCount = columns;

  for (WordInfo& word : levelInfo_->Words) {
    for (int i = 0; i < word.Length(); ++i) {
      auto p = word.CharacterPosition(i);
      // A crossing cell is set up twice, with the same letter, as CheckLevelFitsGrid has made
      // sure.
      cells_[p.x][p.y]->Setup(word.Letters()[i]);
    }
  }
  // Needed before the restore, where AddHint finds a cell's words through this map.
  MapCellsToWords();

  for (auto& row : cells_) {
    for (auto& cell : row) {
      if (cell->IsEmpty()) continue;
      characterCellsList_.push_back(cell);
      // The handler captures this controller, so its subscription is kept in cellClicks_ for
      // ReleaseCells to drop.
      cellClicks_ += cell->Click.Add([this](CrosswordCharacterController& clicked) { OnCellClick(clicked); });
    }
  }

  if (parentGroup) Corvane::Utils::LayoutExtension::Recalculate(*parentGroup);
  Corvane::Utils::LayoutExtension::Recalculate(GetGridLayoutGroup());

  // Must be true before the restore: GetWordCharacterControllers returns nothing until then, and
  // no stored letter would open.
  isBuilt_ = true;
  // Comes before the mechanics, because the choice of a configured one depends on this state and
  // on the letters already open.
  levelInfoState_ = RestoreCrosswordState();
  SetupMechanics(std::move(mechanics), std::move(configuredMechanics));
  SaveCrosswordsState();
  kiln::Rect rect = board.GetRect();
  LayoutWords(rect.width, rect.height);
  AnalyticsController::Instance()->TrackStartLevel(levelInfo_->Type, PlayerSystemSettings::LocaleName(),
                                                   levelInfo_->LevelId(), mechanics_,
                                                   Corvane::Models::Data::PlayerInventory::Instance().CoinsCount(),
                                                   levelInfoState_);
  return true;
}

void CrosswordController::SetupMechanics(std::vector<MechanicsPtr> mechanics,
                                         std::vector<ConfiguredMechanicsPtr> configuredMechanics) {
  for (auto& mechanic : mechanics)
    if (mechanic && mechanic->IsAvailable()) mechanics_.push_back(mechanic);
  if (ConfiguredMechanicsPtr chosen = ChooseConfiguredMechanics(configuredMechanics)) mechanics_.push_back(chosen);
  // The hooks run over a copy, so the loop stays valid if one of them changes the mechanics list.
  for (auto& mechanic : std::vector<MechanicsPtr>(mechanics_)) mechanic->OnCrosswordSetup();
}

// Picks at most one configured mechanic for the level. Available ones compete by lowest priority;
// if none is available, those with the highest nearest level do, unless that check was already
// made. A level with open letters accepts just a mechanic that was created on it before.
CrosswordController::ConfiguredMechanicsPtr CrosswordController::ChooseConfiguredMechanics(
    const std::vector<ConfiguredMechanicsPtr>& configured) {
  using Mechanics::MechanicsHelper;
  std::vector<ConfiguredMechanicsPtr> list;
  for (const auto& m : configured)
    if (m) list.push_back(m);
  std::vector<ConfiguredMechanicsPtr> available;
  for (const auto& m : list)
    if (m->IsAvailable()) available.push_back(m);

  // A fresh level that will show the firefly's first tutorial keeps its configured
  // mechanic for later: it comes back through the nearest-level rule.
  if (levelInfoState_ == LevelInfoState::Start &&
      Corvane::Models::Data::PlayerInventory::Instance().HintCount(Corvane::Models::PlayerItem::Firefly) >= 1 &&
      Corvane::Tutorials::TutorialSetting::IsActive(Corvane::Tutorials::TutorialType::FireflyHintFirstStep) &&
      !available.empty()) {
    // Clearing the flag keeps the nearest-level branch open for a later setup.
    MechanicsHelper::IsNearestMechanicsChecked(false);
    kiln::Log::Info("[Crossword] the firefly tutorial is due: no configured mechanic joins " + LevelText(*levelInfo_));
    return nullptr;
  }
  if (levelInfo_->Type == LevelType::DailyLevel || list.empty()) return nullptr;

  // The comparison is strict, so on equal priorities the earlier one stays: priorities 3, 1, 1
  // give the second. An empty list gives null.
  auto lowestPriority = [](const std::vector<ConfiguredMechanicsPtr>& among) {
    ConfiguredMechanicsPtr best;
    for (const auto& m : among)
      if (!best || m->GetMechanicsInfo()->Priority < best->GetMechanicsInfo()->Priority) best = m;
    return best;
  };
  ConfiguredMechanicsPtr candidate = lowestPriority(available);
  if (!candidate) {
    if (MechanicsHelper::IsNearestMechanicsChecked()) {
      MechanicsHelper::IsNearestMechanicsChecked(true);
      return nullptr;
    }
    // Starts at 0, so mechanics whose nearest level is 0 or less yield no candidate. Nearest
    // levels of 12, 30 and 30 keep the last two, and priority decides between them.
    int nearest = 0;
    std::vector<int> levels;
    for (const auto& m : list) {
      levels.push_back(m->GetNearestLevelId());
      nearest = std::max(nearest, levels.back());
    }
    std::vector<ConfiguredMechanicsPtr> atNearest;
    for (size_t i = 0; i < list.size(); ++i)
      if (nearest > 0 && levels[i] == nearest && list[i]->GetMechanicsInfo()) atNearest.push_back(list[i]);
    candidate = lowestPriority(atNearest);
    if (!candidate) {
      MechanicsHelper::IsNearestMechanicsChecked(true);
      return nullptr;
    }
  }

  // An open letter means the level is already under way, and a mechanic that was not created on it
  // must not join now.
  const bool opened = std::any_of(levelInfo_->Words.begin(), levelInfo_->Words.end(),
                                  [](const WordInfo& w) { return !w.HintPositions.empty(); });
  if (opened) return MechanicsHelper::IsMechanicsCreatedOnLevel(*candidate) ? candidate : nullptr;

  MechanicsHelper::IsNearestMechanicsChecked(true);
  // Start is tracked once: a mechanic already created on this level joins again without a second
  // event.
  if (!MechanicsHelper::IsMechanicsCreatedOnLevel(*candidate))
    AnalyticsController::Instance()->TrackStartConfiguredMechanics(candidate->GetCrosswordMechanics(),
                                                                   PlayerSystemSettings::LocaleName(),
                                                                   levelInfo_->LevelId());
  return candidate;
}

void CrosswordController::LayoutWords(float width, float height) {
  if (!levelInfo_) return;
  kiln::GridLayoutGroup& grid = GetGridLayoutGroup();
  Corvane::Utils::LayoutExtension::Recalculate(grid);
  // The size is recorded even when the level has no rows or columns and no cell size can be worked
  // out.
  viewSize_ = {width, height};
  const int columns = levelInfo_->Size.y;
  const int rows = levelInfo_->Size.x;
  if (columns <= 0 || rows <= 0) return;
  // Takes padding and gaps off before sharing out the width. At width 500 with padding of 10 on
  // both sides, gaps of 5 and 5 columns, it is (500 - 20 - 20) / 5 = 92.
  const float byWidth =
      (width - grid.padding.left - grid.padding.right - grid.spacing.x * static_cast<float>(columns - 1)) /
      static_cast<float>(columns);
  const float byHeight =
      (height - grid.padding.top - grid.padding.bottom - grid.spacing.y * static_cast<float>(rows - 1)) /
      static_cast<float>(rows);
  // The smallest value wins, so cells stay square, the board fits both ways and a small grid does
  // not grow past maxCellSize.
  const float side = std::min({byWidth, byHeight, maxCellSize});
  grid.cellSize = {side, side};
}

void CrosswordController::OnShown() {
  for (auto& mechanic : mechanics_) mechanic->OnShown();
}

void CrosswordController::OnLevelComplete() {
  for (auto& mechanic : mechanics_) mechanic->OnLevelComplete();
}

void CrosswordController::OnCellClick(CrosswordCharacterController& cell) {
  CellClick.Raise(cell);
  EventClick.Raise();
}

// ---- Words -------------------------------------------------------------------

bool CrosswordController::OnWordSelected(CurrentWordController& currentWordController) {
  // Null for a word the level does not have; AcceptWord below refuses it, so it needs no check of
  // its own.
  WordInfo* word = GetWordInfoBySelectedWord(currentWordController.SelectedWord());
  // Read before AcceptWord, so nothing that the acceptance sets off can change the answer sent to
  // analytics.
  bool hadHintedLetters = false;
  if (word)
    for (const CellRef& cell : GetWordCharacterControllers(*word))
      hadHintedLetters = hadHintedLetters || cell->State() == CharacterState::Hinted;
  if (!AcceptWord(word, false)) return false;

  std::vector<CellRef> cells = GetWordCharacterControllers(*word);
  kiln::Ref<CrosswordController> self = this;
  // The word's letters may complete words that cross it. Those are looked for in this callback,
  // which may outlive the board and its cells and so tests both.
  currentWordController.AcceptWordAnimation(cells, [self, cells] {
    if (!self) return;
    for (const CellRef& cell : cells)
      if (cell) self->OnCellHintedAnimation(*cell, false);
  });
  EventWordIsGuessed.Raise();
  AnalyticsController::Instance()->TrackSelectWordHintedCharacters(hadHintedLetters);
  return true;
}

// The one place where a level word becomes guessed. Returns false, with nothing changed, for null
// or for a word guessed before, so no word is counted or saved twice.
bool CrosswordController::AcceptWord(WordInfo* wordInfo, bool fromHint) {
  if (!wordInfo || wordInfo->IsGuessed) return false;
  ProfileController::IncrementProfileValue(ProfileData::WordsCount);
  // Set before the hooks run, so a hook that leads back here for the same word is turned away.
  wordInfo->IsGuessed = true;
  // Silent, so a word of five letters is saved once at the end and not five more times. The last
  // argument leaves the cells' states alone, as the show animation turns them to Found.
  for (const CellRef& cell : GetWordCharacterControllers(*wordInfo))
    if (cell) AddHint(*cell, true, true);
  PlayerGameProgress::Instance().AddWordToGameDictionary(wordInfo->Word());
  alreadyFoundWords_.push_back(wordInfo->Word());
  for (auto& mechanic : std::vector<MechanicsPtr>(mechanics_)) mechanic->OnWordFound(*wordInfo, fromHint);
  if (fromHint)
    if (GameScreenController* gameScreen = gameScreenController_.Get()) gameScreen->OnWordAcceptedFromHint();
  // After the hooks, so changes they make to the words are saved too.
  SaveCrosswordsState();
  return true;
}

// Ignores case and returns the first match when a word occurs twice. The pointer leads into the
// level's own word list, so changes made through it change the level.
CrosswordController::WordInfo* CrosswordController::GetWordInfoBySelectedWord(const std::string& selectedWord) const {
  if (!levelInfo_) return nullptr;
  const std::string lower = kiln::Text::ToLower(selectedWord);
  for (WordInfo& word : levelInfo_->Words)
    if (kiln::Text::ToLower(word.Word()) == lower) return &word;
  return nullptr;
}

bool CrosswordController::IsWordAlreadyFound(const std::string& word) const {
  // An exact comparison, case included, so the word must come in the form in which it was
  // recorded.
  return std::find(alreadyFoundWords_.begin(), alreadyFoundWords_.end(), word) != alreadyFoundWords_.end();
}

bool CrosswordController::ShowAlreadyFoundedWord(const std::string& word) {
  WordInfo* info = GetWordInfoBySelectedWord(word);
  // False for a word still closed, so the pulse never gives away where an unguessed word lies.
  if (!info || !info->IsGuessed) return false;
  for (const CellRef& cell : GetWordCharacterControllers(*info))
    if (cell) cell->PlayPulseAnimation(0);
  return true;
}

void CrosswordController::OnExtraWordFound(const std::string& word) {
  // Recorded before the save, so an extra word is remembered when the level is reopened.
  alreadyFoundWords_.push_back(word);
  for (auto& mechanic : std::vector<MechanicsPtr>(mechanics_)) mechanic->OnExtraWordFound(word);
  ProfileController::IncrementProfileValue(ProfileData::WordsCount);
  SaveCrosswordsState();
}

void CrosswordController::AttentionToWord(const WordInfo& wordInfo) {
  std::vector<CellRef> cells = GetWordCharacterControllers(wordInfo);
  // The pulse runs along the word: the first letter starts at once, the third after two steps.
  for (size_t i = 0; i < cells.size(); ++i)
    if (cells[i]) cells[i]->PlayPulseAnimation(kAttentionStep * static_cast<float>(i));
}

// ---- Letters -----------------------------------------------------------------

void CrosswordController::AddHint(CrosswordCharacterController& cell, bool silence, bool fromFoundedWord) {
  // Letters opened by a guessed word are not marked as hinted; the caller shows them as found.
  if (!fromFoundedWord) cell.MarkHinted();
  // Opens the letter in each word through the cell. With the entries {0, 2} and {3, 0}, word 0
  // gains position 2 and word 3 gains position 0.
  if (const auto* positions = PositionsOf(cell))
    for (const CharacterPosition& position : *positions)
      if (WordInfo* word = WordAt(position)) word->HintPositions.insert(position.CharacterIndex);
  if (!silence) SaveCrosswordsState();
}

// Call this after a letter was opened: it accepts the words through the cell that have thereby
// become complete. The joined show animations are returned, or an empty sequence if no word was
// completed.
kiln::Sequence CrosswordController::OnCellHintedAnimation(CrosswordCharacterController& cell, bool fromHint) {
  kiln::Sequence sequence = kiln::Tweening::NewSequence();
  const auto* found = PositionsOf(cell);
  if (!found) return sequence;
  // Copied, because AcceptWord calls out to mechanics, and a rebuilt map would leave the pointer
  // dangling.
  const std::vector<CharacterPosition> positions = *found;
  for (const CharacterPosition& position : positions) {
    WordInfo* word = WordAt(position);
    // A word that can still take a hint is not fully open yet.
    if (!word || word->IsGuessed || word->IsHintAvailable()) continue;
    if (!AcceptWord(word, fromHint)) continue;
    for (const CellRef& wordCell : GetWordCharacterControllers(*word))
      if (wordCell) sequence.Join(wordCell->PlayShowCharacterAnimation(0, true));
    EventWordIsGuessed.Raise();
  }
  return sequence;
}

// ---- Queries -----------------------------------------------------------------

const std::vector<CharacterPosition>* CrosswordController::PositionsOf(const CrosswordCharacterController& cell) const {
  // Uses find, so asking about a cell outside every word returns null and adds no entry.
  auto it = cellsWordInfoMap_.find(&cell);
  return it == cellsWordInfoMap_.end() ? nullptr : &it->second;
}

CrosswordController::WordInfo* CrosswordController::WordAt(const CharacterPosition& position) const {
  // An index that no longer fits the current level gives null and not a stray word.
  if (!levelInfo_ || position.WordIndex >= levelInfo_->Words.size()) return nullptr;
  return &levelInfo_->Words[position.WordIndex];
}

// Returns the cells in letter order, or none before the board is built. Positions outside the grid
// are skipped. On a level that passed CheckLevelFitsGrid there are none, so cells[i] is letter i,
// which RestoreCrosswordState counts on.
std::vector<CrosswordController::CellRef> CrosswordController::GetWordCharacterControllers(
    const WordInfo& wordInfo) const {
  std::vector<CellRef> cells;
  if (!isBuilt_) return cells;
  cells.reserve(wordInfo.Length());
  for (int i = 0; i < wordInfo.Length(); ++i) {
    auto p = wordInfo.CharacterPosition(i);
    if (p.x < 0 || p.x >= static_cast<int>(cells_.size()) || p.y < 0 ||
        p.y >= static_cast<int>(cells_[p.x].size()))
      continue;
    cells.push_back(cells_[p.x][p.y]);
  }
  return cells;
}

std::vector<CrosswordController::WordInfo*> CrosswordController::GetWordsInfoByCharacterController(
    const CrosswordCharacterController& cell, bool onlyUnguessed) const {
  std::vector<WordInfo*> words;
  if (const auto* positions = PositionsOf(cell))
    for (const CharacterPosition& position : *positions)
      if (WordInfo* word = WordAt(position); word && (!onlyUnguessed || !word->IsGuessed)) words.push_back(word);
  return words;
}

CrosswordController::WordInfo* CrosswordController::GetWordInfoByCharacterController(
    const CrosswordCharacterController& cell) const {
  // Where two unguessed words cross, the one that stands first in the level wins.
  auto words = GetWordsInfoByCharacterController(cell, true);
  return words.empty() ? nullptr : words.front();
}

CrosswordController::WordInfo* CrosswordController::GetRandomHintableWord(bool allowedForHintCheck) const {
  if (!isBuilt_ || levelInfo_->Words.empty()) return nullptr;
  const int count = static_cast<int>(levelInfo_->Words.size());
  // Starts at a random word and goes once round the list, so a suitable word is found if there is
  // one. With 5 words and start 3 the order is 3, 4, 0, 1, 2.
  const int start = kiln::Random::Range(0, count);
  for (int k = 0; k < count; ++k) {
    WordInfo& word = levelInfo_->Words[(start + k) % count];
    if (!word.IsHintAvailable()) continue;
    // Asks in addition for a cell still in state Default, since the word's own record does not
    // tell the states of its cells.
    if (allowedForHintCheck) {
      auto cells = GetWordCharacterControllers(word);
      if (std::none_of(cells.begin(), cells.end(), [](const CellRef& c) { return c && c->AllowedForHint(); }))
        continue;
    }
    return &word;
  }
  return nullptr;
}

CrosswordCharacterController* CrosswordController::RandomAvailableCell(bool withoutMechanics) const {
  if (characterCellsList_.empty()) return nullptr;
  const size_t count = characterCellsList_.size();
  const auto start = static_cast<size_t>(kiln::Random::Range(0, static_cast<int>(count)));
  // The same walk as for words: a random start, then once round, ending in null when no closed
  // letter is left.
  for (size_t k = 0; k < count; ++k) {
    CrosswordCharacterController* cell = characterCellsList_[(start + k) % count].Get();
    if (!cell || cell->IsEmpty() || cell->State() != CharacterState::Default) continue;
    // A cell carrying any mechanic is passed over, for callers that want to place something on a
    // free one.
    if (withoutMechanics && cell->GetCrosswordMechanics() != Mechanics::CrosswordMechanics::None) continue;
    return cell;
  }
  return nullptr;
}

CrosswordCharacterController* CrosswordController::GetRandomAvailableCharacter() const {
  return RandomAvailableCell(false);
}

CrosswordCharacterController* CrosswordController::GetRandomAvailableCharacterWithoutMechanics() const {
  return RandomAvailableCell(true);
}

CrosswordController::WordInfo* CrosswordController::GetMostUnguessedWord() const {
  if (!levelInfo_) return nullptr;
  WordInfo* best = nullptr;
  int bestClosed = 0;
  for (WordInfo& word : levelInfo_->Words) {
    int closed = word.GetUnguessedCharacterCount();
    // Strictly greater, so the first word wins a tie: counts of 2, 4, 4 give the second word. With
    // nothing closed the result stays null.
    if (closed > bestClosed) {
      best = &word;
      bestClosed = closed;
    }
  }
  return best;
}

bool CrosswordController::HasAvailableHint() const {
  if (!levelInfo_) return false;
  return std::any_of(levelInfo_->Words.begin(), levelInfo_->Words.end(),
                     [](const WordInfo& w) { return w.IsHintAvailable(); });
}

bool CrosswordController::IsAllWordsGuessed() const {
  // A missing level must not count as solved, though a level without words does, as all_of is true
  // for an empty list.
  if (!levelInfo_) return false;
  return std::all_of(levelInfo_->Words.begin(), levelInfo_->Words.end(), [](const WordInfo& w) { return w.IsGuessed; });
}

int CrosswordController::GetUnguessedWordsCount() const {
  if (!levelInfo_) return 0;
  return static_cast<int>(std::count_if(levelInfo_->Words.begin(), levelInfo_->Words.end(),
                                        [](const WordInfo& w) { return !w.IsGuessed; }));
}

std::optional<std::string> CrosswordController::GetFirstUnguessedWord() const {
  if (!levelInfo_) return std::nullopt;
  for (const WordInfo& word : levelInfo_->Words)
    if (!word.IsGuessed) return word.Word();
  return std::nullopt;
}

// ---- The unfinished crossword --------------------------------------------------

void CrosswordController::SaveCrosswordsState() {
  // A board that was refused or never built must not overwrite what is stored.
  if (!isBuilt_) return;
  // The first mechanic that returns true has taken over the saving, and the ordinary state is then
  // not written.
  for (auto& mechanic : std::vector<MechanicsPtr>(mechanics_))
    if (mechanic->SaveCrosswordState(*levelInfo_, alreadyFoundWords_)) return;
  CrosswordStateData state(levelInfo_->LevelId(), levelInfo_->Words, alreadyFoundWords_);
  PlayerGameProgress::Instance().CrosswordState(state.ToJson());
}

// Applies the stored game to the freshly built board and tells whether the level starts new or
// reopens. Needs the cells, the cell map and isBuilt_ in place. An unreadable state, or one that
// belongs elsewhere, is erased, and the level starts fresh.
CrosswordController::LevelInfoState CrosswordController::RestoreCrosswordState() {
  if (!levelInfo_) return LevelInfoState::Start;
  auto& progress = PlayerGameProgress::Instance();
  const bool daily = levelInfo_->Type == LevelType::DailyLevel;
  const std::string locale = PlayerSystemSettings::LocaleName();
  // Daily and main levels are stored apart, so playing one does not overwrite the other's
  // unfinished board.
  const std::string stored = daily ? progress.DailyLevelCrosswordState() : progress.CrosswordState();
  auto report = [&](LevelInfoState levelState) {
    AnalyticsController::Instance()->TrackLevelState(levelInfo_->Type, locale, levelInfo_->LevelId(), levelState,
                                                     levelInfo_->LevelSource);
  };
  auto reportStart = [&] { report(LevelInfoState::Start); };
  auto forget = [&] {
    if (daily) progress.DailyLevelCrosswordState("");
    else progress.CrosswordState("");
  };
  if (stored.empty()) {
    reportStart();
    return LevelInfoState::Start;
  }

  DailyLevelCrosswordStateData dailyState;
  CrosswordStateData mainState;
  // The JSON is read into the concrete type, while the code below works on the shared base for
  // both kinds.
  CrosswordStateData& state = daily ? static_cast<CrosswordStateData&>(dailyState) : mainState;
  const bool readable = daily ? kiln::JsonUtility::FromJsonOverwrite(stored, dailyState)
                              : kiln::JsonUtility::FromJsonOverwrite(stored, mainState);
  if (!readable) {
    kiln::Log::Error(std::string("[Crossword] the stored ") + (daily ? "daily-level" : "main-level") +
                     " crossword cannot be read; it is dropped and " + LevelText(*levelInfo_) + " starts fresh");
    forget();
    if (!daily) reportStart();
    return LevelInfoState::Start;
  }

  // The stored words fit one level in one language. After a change of either, they must not be
  // applied to this board.
  if (state.LevelId != levelInfo_->LevelId() || state.Locale != locale) {
    forget();
    if (!daily) reportStart();
    return LevelInfoState::Start;
  }

  alreadyFoundWords_.insert(alreadyFoundWords_.end(), state.AlreadyFoundWords.begin(), state.AlreadyFoundWords.end());
  std::vector<WordInfo*> guessed;
  for (const CrosswordWordState& stored : state.Words) {
    WordInfo* word = GetWordInfoBySelectedWord(stored.Word);
    // A stored word that the level does not contain is passed over, and the rest are still
    // restored.
    if (!word) continue;
    std::vector<CellRef> cells = GetWordCharacterControllers(*word);
    if (stored.IsGuessed) {
      word->IsGuessed = true;
      guessed.push_back(word);
      for (const CellRef& cell : cells) {
        cell->PlayShowCharacterAnimation(0, false);
        // Marks the cell Hinted at once, because the show call turns it to Found only on a later
        // tween update. Until then SetupMechanics, which runs right after, would take the letter
        // for a closed one.
        AddHint(*cell, true, false);
      }
      continue;
    }
    // Also drops positions that a guessed crossing word has added above; the loop at the end puts
    // those back.
    word->HintPositions.clear();
    for (int p : stored.HintPositions) {
      // In a word of five letters, positions 0 to 4 are valid; a stored 5 would index past the
      // cells.
      if (p < 0 || p >= static_cast<int>(cells.size())) {
        kiln::Log::Error("[Crossword] the stored crossword opens letter " + std::to_string(p) + " of \"" +
                         word->Word() + "\", which has " + std::to_string(cells.size()) + "; that letter is skipped");
        continue;
      }
      cells[p]->PlayShowHintAnimation(0, false);
      // Noted for this word alone: a crossing word brings the shared letter in its own stored
      // positions.
      word->HintPositions.insert(p);
    }
  }
  // A word restored after a guessed crossing word must keep the letters it shares
  // with it open, whatever its own stored positions say.
  for (WordInfo* word : guessed)
    for (const CellRef& cell : GetWordCharacterControllers(*word)) AddHint(*cell, true, true);

  report(LevelInfoState::Reopen);
  return LevelInfoState::Reopen;
}

}  // namespace Corvane::Screens::Game::Crossword
