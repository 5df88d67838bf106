// The crossword board: building the grid from a level, refusing levels that do not
// fit, accepting swiped and hinted words with their crossing words, the cell states
// and animations, layout and the queries.
#include <gtest/gtest.h>

#include <array>

#include "data/PlayerGameProgress.h"
#include "engine/Random.h"
#include "engine/tween/Tweening.h"
#include "game/BoardFixture.h"

namespace {

using namespace board_tests;
using Corvane::Models::Data::PlayerGameProgress;

// Collects each cell's level letter, which is lower case, and not the text it shows, which is
// upper case.
std::vector<std::string> Letters(const std::vector<kiln::Ref<CrosswordCharacterController>>& cells) {
  std::vector<std::string> letters;
  for (const auto& c : cells) letters.push_back(c->Character());
  return letters;
}

// The three words cross on a 3 x 3 grid: cat runs along the top row, cow down the first column and
// tea down the last. Seven cells hold letters, and (1, 1) and (2, 1) stay empty.
TEST_F(BoardTest, BuildsTheGridRowByRowAndListsLetterCellsInRowMajorOrder) {
  ASSERT_TRUE(Show(Level(4, 3, 3, kCatCowTea)));
  ASSERT_EQ(board->Cells().size(), 3u);
  ASSERT_EQ(board->Cells()[0].size(), 3u);
  EXPECT_EQ(Letters(board->CharacterCellsList()), (std::vector<std::string>{"c", "a", "t", "o", "e", "w", "a"}));
  // An empty cell still exists and takes up its slot in the grid; only its content is hidden.
  // Without it the cells after it would move up by one.
  EXPECT_TRUE(Cell(1, 1).IsEmpty());
  EXPECT_FALSE(Cell(1, 1).contentView->ActiveSelf());
  EXPECT_EQ(board->GetGridLayoutGroup().constraintCount, 3);
  // Cells are the board's children in creation order, so the grid places them row by row.
  EXPECT_EQ(board->GetTransform().GetChild(5), &Cell(1, 2).GetTransform());
  // The corner c belongs to two words, and they come back in the order of the level's word list.
  auto through = board->GetWordsInfoByCharacterController(Cell(0, 0), false);
  ASSERT_EQ(through.size(), 2u);
  EXPECT_EQ(through[0]->Word(), "cat");
  EXPECT_EQ(through[1]->Word(), "cow");
  EXPECT_EQ(board->GetLevelInfoState(), CrosswordController::LevelInfoState::Start);
}

// Columns: what is wrong, rows, columns, words.
struct RefusedCase {
  const char* name;
  int rows, columns;
  // Each word is given as text, start row, start column and true for across or false for down.
  std::vector<W> words;
};

class RefusedLevels : public BoardTest, public ::testing::WithParamInterface<RefusedCase> {};

// A refused level must not touch what was saved, so a recognisable record is stored first and
// compared as text afterwards.
TEST_P(RefusedLevels, AreLoggedAndLeaveTheBoardEmptyAndTheStoredStateAsItWas) {
  const auto& c = GetParam();
  PlayerGameProgress::Instance().CrosswordState("{\"LevelId\":9}");
  EXPECT_FALSE(Show(Level(9, c.rows, c.columns, c.words)));
  EXPECT_TRUE(log.ContainsError("[Crossword]"));
  EXPECT_TRUE(board->Cells().empty());
  EXPECT_TRUE(board->CharacterCellsList().empty());
  EXPECT_EQ(PlayerGameProgress::Instance().CrosswordState(), "{\"LevelId\":9}");
  // The queries stay usable after a refusal and answer with null.
  EXPECT_EQ(board->GetRandomAvailableCharacter(), nullptr);
  EXPECT_EQ(board->GetRandomHintableWord(false), nullptr);
}

// "cats" across needs columns 0 to 3 where only 0 to 2 exist, and "cow" down needs row 2 in a grid
// of two rows. In the crossing case both words start at (0, 0), one with c and the other with d.
// The negative grid has no words, so its size alone gets it refused.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedLevels,
    ::testing::Values(RefusedCase{"PastTheLastColumn", 3, 3, {{"cats", 0, 0, true}}},
                      RefusedCase{"PastTheLastRow", 2, 3, {{"cow", 0, 0, false}}},
                      RefusedCase{"BeforeTheFirstRow", 3, 3, {{"cow", -1, 0, false}}},
                      RefusedCase{"CrossingLettersDisagree", 3, 3, {{"cat", 0, 0, true}, {"dog", 0, 0, false}}},
                      RefusedCase{"NegativeGrid", -1, 3, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike a refused level, an empty one is accepted: Show succeeds and the board simply has nothing
// to offer.
TEST_F(BoardTest, AnEmptyLevelBuildsNothingAndEveryPickIsEmpty) {
  EXPECT_TRUE(Show(Level(0, 0, 0, {})));
  EXPECT_TRUE(board->Cells().empty());
  EXPECT_EQ(board->GetRandomAvailableCharacter(), nullptr);
  EXPECT_EQ(board->GetRandomAvailableCharacterWithoutMechanics(), nullptr);
  EXPECT_EQ(board->GetRandomHintableWord(true), nullptr);
  EXPECT_EQ(board->GetMostUnguessedWord(), nullptr);
  EXPECT_FALSE(board->HasAvailableHint());
  EXPECT_FALSE(board->GetFirstUnguessedWord());
  board->LayoutWords(900, 900);  // no division by an empty grid
}

TEST_F(BoardTest, ASwipedWordCompletesItsCrossingWordWhenTheLettersLand) {
  ASSERT_TRUE(Show(Level(0, 3, 3, kCatCowTea)));
  int guessed = 0;
  auto token = board->EventWordIsGuessed.Add([&] { ++guessed; });
  // With o and w open, cow lacks only the c it shares with cat, so the swipe of cat opens its last
  // letter.
  board->AddHint(Cell(1, 0), false, false);  // o and w of cow are open
  board->AddHint(Cell(2, 0), false, false);
  Swipe("cat");
  ASSERT_TRUE(board->OnWordSelected(*row));
  // The swiped word is accepted at once, so the event has fired for cat and not yet for cow.
  EXPECT_EQ(guessed, 1);
  EXPECT_TRUE(Word(0).IsGuessed);
  EXPECT_FALSE(Word(1).IsGuessed);  // fully open, but accepted only when the letters land
  // The shared letter is recorded in the crossing word right away, ahead of the landing that
  // completes it.
  EXPECT_TRUE(Word(1).HintPositions.contains(0));
  EXPECT_TRUE(row->Characters().empty());

  // The two steps close in on the landing: nothing at 0.29 s, cow accepted by 0.31 s.
  Tick(0.29f);
  EXPECT_EQ(guessed, 1);
  Tick(0.02f);
  EXPECT_EQ(guessed, 2);
  EXPECT_TRUE(Word(1).IsGuessed);
  EXPECT_EQ(board->AlreadyFoundWords(), (std::vector<std::string>{"cat", "cow"}));
  Tick(1.0f);
  // These are the five cells of cat and cow, with the corner counted once. The e of tea, checked
  // below, belongs to neither and must stay closed.
  for (auto [r, c] : {std::pair{0, 0}, {0, 1}, {0, 2}, {1, 0}, {2, 0}}) EXPECT_EQ(Cell(r, c).State(), CharacterState::Found);
  EXPECT_EQ(Cell(0, 1).characterText->GetText(), "A");
  EXPECT_EQ(Cell(1, 2).State(), CharacterState::Default);

  Swipe("cat");
  EXPECT_FALSE(board->OnWordSelected(*row));  // already guessed
  // A refused swipe leaves its letters in the row, so they are removed by hand before the next
  // word.
  row->RemoveAllCharacters();
  Swipe("dog");
  EXPECT_FALSE(board->OnWordSelected(*row));
}

// Cyrillic letters lie outside ASCII, so folding only A to Z would not match these words. The row
// reports lower case while the cell shows upper case.
TEST_F(BoardTest, CyrillicWordsAreFoundIgnoringCase) {
  ASSERT_TRUE(Show(Level(0, 1, 3, {{"кот", 0, 0, true}})));
  EXPECT_EQ(board->GetWordInfoBySelectedWord("КоТ"), &Word(0));
  Swipe("КОТ");
  EXPECT_EQ(row->SelectedWord(), "кот");
  EXPECT_TRUE(board->OnWordSelected(*row));
  Tick(0.35f);
  EXPECT_EQ(Cell(0, 0).characterText->GetText(), "К");
}

TEST_F(BoardTest, AHintOpeningTheLastLetterAcceptsTheWordFromTheHint) {
  testing_support::Recorder calls;
  ASSERT_TRUE(Show(Level(0, 1, 3, {{"cat", 0, 0, true}}),
                   {std::make_shared<RecordingMechanics>(board, calls, true, false)}));
  // Drops the calls made during the set-up, leaving only those caused by the hints.
  calls.Clear();
  Hint(Cell(0, 0));
  Hint(Cell(0, 1));
  EXPECT_FALSE(Word(0).IsGuessed);
  Hint(Cell(0, 2));
  EXPECT_TRUE(Word(0).IsGuessed);
  // Each hint saves first and then reports its letter. The last one accepts the word inside the
  // same call, so the word, a second save and the three found letters come before "hinted t".
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"save", "hinted c", "save", "hinted a", "save", "word cat from hint",
                                                   "save", "found c", "found a", "found t", "hinted t"}));
  EXPECT_TRUE(board->IsAllWordsGuessed());
}

TEST_F(BoardTest, MechanicsAreKeptWhenAvailableAndAskedToSaveInOrderUntilOneWrites) {
  testing_support::Recorder first, second, third;
  // The first flag says whether the mechanic is available, the second whether it writes the state
  // when asked to save.
  ASSERT_TRUE(Show(Level(2, 3, 3, kCatCowTea), {std::make_shared<RecordingMechanics>(board, first, false, false),
                                                std::make_shared<RecordingMechanics>(board, second, true, true),
                                                std::make_shared<RecordingMechanics>(board, third, true, false)}));
  // An unavailable mechanic is dropped before its set-up, so it hears nothing at all.
  EXPECT_TRUE(first.calls.empty());
  EXPECT_EQ(second.calls, (std::vector<std::string>{"setup", "save"}));
  EXPECT_EQ(third.calls, (std::vector<std::string>{"setup"}));  // never asked once a mechanic wrote
  // Once a mechanic has written, the board does not write its own record either, so the key stays
  // empty.
  EXPECT_EQ(PlayerGameProgress::Instance().CrosswordState(), "");
  board->OnExtraWordFound("act");
  board->OnLevelComplete();
  // Only saving stops at the first mechanic that writes. Extra words and the end of the level
  // still reach the later ones.
  EXPECT_EQ(third.calls, (std::vector<std::string>{"setup", "extra act", "complete"}));
}

TEST_F(BoardTest, CellAnimationsKeepTheirTimingsAndStates) {
  ASSERT_TRUE(Show(Level(0, 1, 3, {{"cat", 0, 0, true}})));
  CrosswordCharacterController& c = Cell(0, 0);
  kiln::Tween show = c.PlayShowCharacterAnimation(0, true);
  EXPECT_TRUE(show.IsActive());
  EXPECT_EQ(c.State(), CharacterState::Default);  // its first step turns it Found
  // The cell grows to 1.3 in the first 0.3 s and returns to 1 in the next 0.3 s, so this step
  // lands on the peak.
  Tick(0.3f);
  EXPECT_EQ(c.State(), CharacterState::Found);
  EXPECT_NEAR(c.GetTransform().LocalScale().x, 1.3f, 0.02f);
  Tick(0.3f);
  EXPECT_NEAR(c.GetTransform().LocalScale().x, 1.0f, 0.001f);

  // Found outranks Hinted: a late hint must not turn a found cell back, and the inactive tween
  // tells the caller there is nothing to wait for.
  EXPECT_FALSE(c.PlayShowHintAnimation(0, true).IsActive());  // a Found cell stays as it is
  EXPECT_EQ(c.State(), CharacterState::Found);

  CrosswordCharacterController& a = Cell(0, 1);
  // Without animation a hint sets both state and text within the call.
  EXPECT_FALSE(a.PlayShowHintAnimation(0, false).IsActive());
  EXPECT_EQ(a.State(), CharacterState::Hinted);
  EXPECT_EQ(a.characterText->GetText(), "A");
  CrosswordCharacterController& t = Cell(0, 2);
  EXPECT_FALSE(t.PlayShowCharacterAnimation(0, false).IsActive());
  EXPECT_EQ(t.characterText->GetText(), "T");
  // A found letter shown without animation gets its text at once but its state only on the next
  // frame, so code that reads the state straight after the call still sees Default.
  EXPECT_EQ(t.State(), CharacterState::Default);
  Frames(1);
  EXPECT_EQ(t.State(), CharacterState::Found);

  // The argument is a delay: the first tick uses up the 0.1 s and the second brings the cell to
  // its peak.
  a.PlayPulseAnimation(0.1f);
  Tick(0.1f);
  Tick(0.3f);
  EXPECT_NEAR(a.GetTransform().LocalScale().x, 1.3f, 0.02f);
  // Resetting stops the tween without putting the scale back to 1.
  a.ResetAnimations();
  Tick(0.3f);
  EXPECT_NEAR(a.GetTransform().LocalScale().x, 1.3f, 0.02f);  // stopped where it was
}

TEST_F(BoardTest, AnAlreadyFoundWordPulsesOnlyWhenItIsACrosswordWord) {
  ASSERT_TRUE(Show(Level(0, 3, 3, kCatCowTea)));
  board->AcceptWord(&Word(0), false);
  board->OnExtraWordFound("act");
  EXPECT_TRUE(board->IsWordAlreadyFound("cat"));
  EXPECT_TRUE(board->IsWordAlreadyFound("act"));
  // The lookup compares exact case, unlike the search for a swiped word.
  EXPECT_FALSE(board->IsWordAlreadyFound("CAT"));
  EXPECT_TRUE(board->ShowAlreadyFoundedWord("cat"));
  // "act" is found but has no cells on the board, and "cow" has cells but is not found. A pulse
  // needs both.
  EXPECT_FALSE(board->ShowAlreadyFoundedWord("act"));
  EXPECT_FALSE(board->ShowAlreadyFoundedWord("cow"));
  Tick(0.3f);
  // The t of cat is at the peak of its pulse, while the o of cow keeps its size.
  EXPECT_NEAR(Cell(0, 2).GetTransform().LocalScale().x, 1.3f, 0.02f);
  EXPECT_NEAR(Cell(1, 0).GetTransform().LocalScale().x, 1.0f, 0.001f);
}

// Columns: board width, height, padding, spacing, expected cell side.
struct LayoutCase {
  float width, height;
  int padding;
  float spacing, side;
};

class BoardLayout : public BoardTest, public ::testing::WithParamInterface<LayoutCase> {};

// The side is the smallest of three values: the width left per column, the height left per row and
// the maximum of 150.
TEST_P(BoardLayout, CellsAreSquareAndNoLargerThanTheMaximum) {
  const auto& c = GetParam();
  ASSERT_TRUE(Show(Level(0, 3, 4, {{"cats", 0, 0, true}})));  // 3 rows, 4 columns
  auto& grid = board->GetGridLayoutGroup();
  grid.padding = {c.padding, c.padding, c.padding, c.padding};
  grid.spacing = {c.spacing, c.spacing};
  board->LayoutWords(c.width, c.height);
  EXPECT_FLOAT_EQ(grid.cellSize.x, c.side);
  EXPECT_FLOAT_EQ(grid.cellSize.y, c.side);
}

// In the last row the padding takes 2 * 10 and the three gaps between four columns take 3 * 20,
// leaving 360 / 4 = 90. The height would allow (900 - 20 - 40) / 3 = 280. The third row would give
// 500 by width, so the maximum decides.
INSTANTIATE_TEST_SUITE_P(Table, BoardLayout,
                         ::testing::Values(LayoutCase{400, 900, 0, 0, 100},    // width limits: 400 / 4
                                           LayoutCase{900, 240, 0, 0, 80},     // height limits: 240 / 3
                                           LayoutCase{2000, 2000, 0, 0, 150},  // the maximum
                                           LayoutCase{440, 900, 10, 20, 90}),  // (440 - 20 - 60) / 4
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(BoardTest, TheCellMapFollowsTheLevelAndItsWordList) {
  ASSERT_TRUE(Show(Level(4, 3, 3, kCatCowTea)));
  // Another level on the built grid: its cells answer with the new level's words,
  // the old level may go away.
  board->SetLevelInfo(Level(5, 3, 3, {{"tea", 0, 2, false}, {"cat", 0, 0, true}}));
  // The t at (0, 2) is shared, and tea now comes first because the new level lists it first.
  auto through = board->GetWordsInfoByCharacterController(Cell(0, 2), false);
  ASSERT_EQ(through.size(), 2u);
  EXPECT_EQ(through[0], &Word(0));
  EXPECT_EQ(through[1], &Word(1));
  // This cell held the w of cow, a word the new level does not have.
  EXPECT_TRUE(board->GetWordsInfoByCharacterController(Cell(2, 0), false).empty());  // no word of it there
  // Words stored anew (a restored state) are read through their indexes.
  auto level = board->GetLevelInfo();
  // The copy puts the words at new addresses, so a board that kept pointers to the old ones would
  // fail the checks that follow.
  std::vector<Corvane::Models::Data::WordInfo> words(level->Words.begin(), level->Words.end());
  level->UpdateLevelInfo(std::move(words), level->Characters);
  EXPECT_EQ(board->GetWordInfoByCharacterController(Cell(1, 2)), &Word(0));
  board->AddHint(Cell(2, 2), true, false);
  // The a is letter 2 of tea, and the mark must arrive in the words stored now, not in the
  // replaced ones.
  EXPECT_TRUE(Word(0).HintPositions.contains(2));
}

TEST_F(BoardTest, RankedAndRandomPicksSkipWhatIsOpen) {
  ASSERT_TRUE(Show(Level(0, 3, 3, kCatCowTea)));
  EXPECT_EQ(board->GetMostUnguessedWord(), &Word(0));  // a tie goes to the first
  board->AddHint(Cell(0, 1), true, false);
  // With its a open, cat has two closed letters left while cow and tea have three each, and the
  // tie goes to cow.
  EXPECT_EQ(board->GetMostUnguessedWord(), &Word(1));
  EXPECT_EQ(board->GetWordInfoByCharacterController(Cell(0, 0)), &Word(0));
  board->AcceptWord(&Word(0), false);
  // For a shared cell the first word not yet guessed is returned, so accepting cat moves the
  // answer to cow.
  EXPECT_EQ(board->GetWordInfoByCharacterController(Cell(0, 0)), &Word(1));
  EXPECT_EQ(*board->GetFirstUnguessedWord(), "cow");
  EXPECT_EQ(board->GetUnguessedWordsCount(), 2);
  // The picks follow the shared seed: the closed cells and the words still hintable.
  kiln::Random::Seed(3);
  // Each pick as {row, column, word index}.
  std::vector<std::array<int, 3>> picks;
  // Each turn draws a cell and then a word from the same random sequence, so swapping the two
  // calls or adding a draw changes the expected list.
  for (int i = 0; i < 6; ++i) {
    CrosswordCharacterController* cell = board->GetRandomAvailableCharacter();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->State(), CharacterState::Default);
    // The words lie side by side in the level's list, so subtracting the first word's address
    // gives the index.
    std::array<int, 3> pick{-1, -1, static_cast<int>(board->GetRandomHintableWord(true) - &Word(0))};
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 3; ++c)
        if (board->Cells()[r][c].Get() == cell) pick[0] = r, pick[1] = c;
    picks.push_back(pick);
  }
  // No row has word 0, because cat is accepted. Its t at (0, 2) can still be drawn: the cell's
  // state is Default, and no frame has run since the word was accepted.
  EXPECT_EQ(picks, (std::vector<std::array<int, 3>>{{1, 0, 1}, {1, 2, 2}, {0, 2, 1}, {1, 0, 1}, {2, 2, 1}, {2, 2, 1}}));
  // These six cells are all the letters of cow and tea, so nothing closed is left to pick.
  for (auto* cell : {&Cell(0, 0), &Cell(1, 0), &Cell(2, 0), &Cell(0, 2), &Cell(1, 2), &Cell(2, 2)}) board->AddHint(*cell, true, false);
  EXPECT_EQ(board->GetMostUnguessedWord(), nullptr);  // every word fully open
  EXPECT_EQ(board->GetRandomAvailableCharacter(), nullptr);
  EXPECT_EQ(board->GetRandomHintableWord(false), nullptr);
  EXPECT_FALSE(board->HasAvailableHint());
}

TEST_F(BoardTest, TheNextLevelReturnsTheCellsToThePoolWithoutTheirSubscribers) {
  ASSERT_TRUE(Show(Level(0, 3, 3, kCatCowTea)));
  // Keeps hold of the cell itself, so the test can click it and count its subscribers directly.
  kiln::Ref<CrosswordCharacterController> old = &Cell(0, 0);
  int clicks = 0;
  auto token = board->CellClick.Add([&](CrosswordCharacterController&) { ++clicks; });
  old->OnClick();
  EXPECT_EQ(clicks, 1);
  // The board is the cell's one subscriber and passes the click on to its own event.
  EXPECT_EQ(old->Click.Count(), 1u);
  ASSERT_TRUE(Show(Level(1, 1, 2, {{"at", 0, 0, true}})));
  // All nine cells of the old grid come from the pool, the two empty ones included.
  EXPECT_EQ(GameCharactersPool::Instance()->IdleCount(GameCharacter::Crossword), 7u);  // 9 out, 2 taken again
  EXPECT_EQ(board->CharacterCellsList().size(), 2u);
  EXPECT_TRUE(Word(0).HintPositions.empty());
}

}  // namespace
