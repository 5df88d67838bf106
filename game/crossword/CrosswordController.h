#pragma once
// The crossword board of the game screen: a grid of pooled letter cells for the
// level shown, which letters are open, the words found so far, the level's
// mechanics and the queries hints, mechanics, processors and tutorials use. One
// board lives for the whole run and is set up again for every level.
//
// Grid convention: Cells is indexed by row, then column; the level's Size.x is the
// row count and Size.y the column count. Letter i of a Horizontal word at (r, c) is
// at (r, c + i), of a Vertical word at (r + i, c). CharacterCellsList holds the letter
// cells in row-major order; mechanics store cell positions as indexes into it, so
// that order is part of their stored format.
//
// After every change (set-up, accepted word, letter opened by a hint, extra word)
// the board writes its unfinished crossword; see SaveCrosswordsState.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/LevelInfo.h"
#include "data/WordInfo.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/tween/Tweening.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/crossword/CharacterPosition.h"
#include "game/crossword/LevelInfoState.h"
#include "game/crossword/CrosswordCharacterController.h"
#include "game/crossword/mechanics/base/BaseConfiguredCrosswordMechanics.h"
#include "game/crossword/mechanics/base/BaseCrosswordMechanics.h"
#include "foundation/IEventClick.h"

namespace Corvane::Screens::Game {
class CurrentWordController;
class GameScreenController;
}  // namespace Corvane::Screens::Game

namespace Corvane::Screens::Game::Crossword {

class CrosswordController : public kiln::Component, public Corvane::Tutorials::IEventClick {
 public:
  using LevelInfo = Corvane::Models::Data::LevelInfo;
  using WordInfo = Corvane::Models::Data::WordInfo;
  // The enum lives beside the board (LevelInfoState.h); callers name it through the board.
  using LevelInfoState = Crossword::LevelInfoState;
  using MechanicsPtr = std::shared_ptr<Mechanics::Base::BaseCrosswordMechanics>;
  using ConfiguredMechanicsPtr = std::shared_ptr<Mechanics::Base::BaseConfiguredCrosswordMechanics>;
  using CellRef = kiln::Ref<CrosswordCharacterController>;

  // Delay between the letters of an attention pulse.
  static constexpr float kAttentionStep = 0.1f;

  // Scene values: the largest side of a cell in layout units, and the vertical
  // group that holds the board (laid out again at set-up).
  float maxCellSize = 150;
  kiln::Ref<kiln::VerticalLayoutGroup> parentGroup;

  // Raised with the clicked letter cell, then EventClick.
  kiln::Event<CrosswordCharacterController&> CellClick;
  kiln::Event<> EventClick;
  // After a swiped word is accepted and after each crossing word accepted when its
  // last letter opened.
  kiln::Event<> EventWordIsGuessed;
  kiln::Event<>& GetEventClick() override { return EventClick; }

  // The level to show next; the board keeps it for as long as it shows it. A built
  // grid maps its cells to the new level's words again (the cells inside the grid;
  // Setup builds the grid for it).
  void SetLevelInfo(std::shared_ptr<LevelInfo> levelInfo);

  // Builds the board for the level set before: cells from GameCharactersPool, the
  // saved state restored, mechanics chosen, state saved, cells laid out, the level
  // start reported. A level whose words do not fit the grid, or disagree on a shared
  // cell, is refused with an error log and leaves an empty board (false).
  bool Setup(kiln::Ref<GameScreenController> gameScreenController, std::vector<MechanicsPtr> mechanics,
             std::vector<ConfiguredMechanicsPtr> configuredMechanics);
  // Square cells as large as fit a board area of width x height, at most maxCellSize.
  void LayoutWords(float width, float height);
  void OnShown();
  void OnLevelComplete();

  // Words.
  // Accepts the swiped word when it is an unguessed word of the crossword; its
  // letters fly into their cells and the crossing words it completes are accepted
  // as they land.
  bool OnWordSelected(CurrentWordController& currentWordController);
  // Marks the word found; false for null or an already guessed word.
  bool AcceptWord(WordInfo* wordInfo, bool fromHint);
  // The first word whose text equals `selectedWord` ignoring case; null when none.
  WordInfo* GetWordInfoBySelectedWord(const std::string& selectedWord) const;
  // AlreadyFoundWords holds the text exactly (pass it in lower case).
  bool IsWordAlreadyFound(const std::string& word) const;
  // Pulses the cells of a guessed crossword word; false when it is not one.
  bool ShowAlreadyFoundedWord(const std::string& word);
  void OnExtraWordFound(const std::string& word);
  // Pulses the word's cells in letter order, 0.1 s apart.
  void AttentionToWord(const WordInfo& wordInfo);

  // Letters.
  // Records the cell as open in every word through it; Hinted unless fromFoundedWord
  // (or already Found); saves unless silence.
  void AddHint(CrosswordCharacterController& cell, bool silence, bool fromFoundedWord);
  // Accepts every unguessed word through the cell whose letters are now all open and
  // returns one sequence of their cells' show animations (empty when none).
  kiln::Sequence OnCellHintedAnimation(CrosswordCharacterController& cell, bool fromHint);

  // Queries.
  std::vector<CellRef> GetWordCharacterControllers(const WordInfo& wordInfo) const;
  std::vector<WordInfo*> GetWordsInfoByCharacterController(const CrosswordCharacterController& cell,
                                                           bool onlyUnguessed) const;
  WordInfo* GetWordInfoByCharacterController(const CrosswordCharacterController& cell) const;
  WordInfo* GetRandomHintableWord(bool allowedForHintCheck) const;
  CrosswordCharacterController* GetRandomAvailableCharacter() const;
  CrosswordCharacterController* GetRandomAvailableCharacterWithoutMechanics() const;
  WordInfo* GetMostUnguessedWord() const;
  bool HasAvailableHint() const;
  bool IsAllWordsGuessed() const;
  int GetUnguessedWordsCount() const;
  // The first unguessed word's text in level order; nullopt when every word is guessed.
  std::optional<std::string> GetFirstUnguessedWord() const;
  // The first active mechanic of type T, or null.
  template <class T>
  T* TryGetMechanics() const {
    for (const auto& m : mechanics_)
      if (auto* t = dynamic_cast<T*>(m.get())) return t;
    return nullptr;
  }

  // Writes the unfinished crossword: the first mechanic that writes it itself wins,
  // else the board's record goes to the main-level key.
  void SaveCrosswordsState();
  // Reads the saved crossword of this level and language back onto the board.
  LevelInfoState RestoreCrosswordState();

  const std::vector<std::vector<CellRef>>& Cells() const { return cells_; }
  const std::vector<CellRef>& CharacterCellsList() const { return characterCellsList_; }
  const std::vector<std::string>& AlreadyFoundWords() const { return alreadyFoundWords_; }
  std::vector<MechanicsPtr>& Mechanics() { return mechanics_; }
  const std::shared_ptr<LevelInfo>& GetLevelInfo() const { return levelInfo_; }
  LevelInfoState GetLevelInfoState() const { return levelInfoState_; }
  GameScreenController* GetGameScreenController() const { return gameScreenController_.Get(); }
  kiln::RectTransform& GetRectTransform();
  kiln::GridLayoutGroup& GetGridLayoutGroup();

 private:
  void ReleaseCells();
  // Whether every word lies inside the grid and crossing words agree.
  bool CheckLevelFitsGrid() const;
  void SetupMechanics(std::vector<MechanicsPtr> mechanics, std::vector<ConfiguredMechanicsPtr> configuredMechanics);
  // At most one configured mechanic for the level: the available one of lowest
  // priority, else the one last due by the nearest-level rule; none on a daily level,
  // on a fresh level that the firefly tutorial takes, or on a reopened level unless
  // it was created there.
  ConfiguredMechanicsPtr ChooseConfiguredMechanics(const std::vector<ConfiguredMechanicsPtr>& configured);
  void OnCellClick(CrosswordCharacterController& cell);
  const std::vector<CharacterPosition>* PositionsOf(const CrosswordCharacterController& cell) const;
  // The word a position names; null when the level no longer has it.
  WordInfo* WordAt(const CharacterPosition& position) const;
  // Maps each letter cell of the built grid to the positions of the words through it.
  void MapCellsToWords();
  CrosswordCharacterController* RandomAvailableCell(bool withoutMechanics) const;

  std::shared_ptr<LevelInfo> levelInfo_;
  kiln::Ref<GameScreenController> gameScreenController_;
  kiln::Ref<kiln::RectTransform> rectTransform_;
  kiln::Ref<kiln::GridLayoutGroup> gridLayoutGroup_;
  kiln::Vector2 viewSize_;
  std::vector<std::vector<CellRef>> cells_;
  std::unordered_map<const CrosswordCharacterController*, std::vector<CharacterPosition>> cellsWordInfoMap_;
  std::vector<std::string> alreadyFoundWords_;
  std::vector<MechanicsPtr> mechanics_;
  std::vector<CellRef> characterCellsList_;
  LevelInfoState levelInfoState_ = LevelInfoState::Start;
  // The grid of the current level exists (a refused level leaves the board empty).
  bool isBuilt_ = false;
  kiln::SubscriptionBag cellClicks_;
};

}  // namespace Corvane::Screens::Game::Crossword
