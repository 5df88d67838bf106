// The current-word row: tiles appended and taken back, and the outcome animations
// with their timings and the tiles' return to the letter pool.
#include <gtest/gtest.h>

#include "game/BoardFixture.h"

namespace {

using namespace board_tests;

class CurrentWordTest : public BoardTest {
 protected:
  // The absolute count depends on the pool's prefill, so tests take a baseline first and compare
  // differences.
  size_t Idle() const { return GameCharactersPool::Instance()->IdleCount(GameCharacter::CurrentWord); }
  // Counts the objects still attached to the row, which can outnumber Characters(): that list
  // empties as soon as a release starts.
  int RowChildren() const { return row->GetTransform().ChildCount(); }
};

TEST_F(CurrentWordTest, TilesShowTheSwipedLettersInUpperCaseAndTheWordInLowerCase) {
  Swipe("Дом");
  ASSERT_EQ(row->Characters().size(), 3u);
  EXPECT_EQ(row->SelectedWord(), "дом");
  EXPECT_EQ(row->Characters()[0]->characterText->GetText(), "Д");
  EXPECT_EQ(row->Characters()[2]->GetTransform().GetSiblingIndex(), 2);
  // Taken with all three tiles in use, so removing one gives idle + 1 and clearing the other two
  // gives idle + 3.
  size_t idle = Idle();
  row->RemoveCharacter(2);
  EXPECT_EQ(row->SelectedWord(), "до");
  EXPECT_EQ(Idle(), idle + 1);
  row->RemoveAllCharacters();
  EXPECT_EQ(row->SelectedWord(), "");
  EXPECT_EQ(Idle(), idle + 3);
}

TEST_F(CurrentWordTest, TilesAreSquareAndFitTheRow) {
  Swipe("ab");
  auto& grid = *row->GetGameObject().GetComponent<kiln::GridLayoutGroup>();
  EXPECT_FLOAT_EQ(grid.cellSize.x, 100);  // the height limits: 600 / 2 is wider
  // Added to the "ab" already there, which makes eight tiles.
  Swipe("cdefgh");
  EXPECT_FLOAT_EQ(grid.cellSize.x, 75);  // 600 / 8
}

// Columns: result, seconds until the last tile is back in the pool.
struct ReleaseCase {
  SelectWordResult result;
  float lasts;
};

// CurrentWordTest is already a test class, so only the parameter interface is mixed in;
// TestWithParam would bring in a second Test base.
class ReleaseOutcomes : public CurrentWordTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(ReleaseOutcomes, FadeAfterTheShakeOnlyForWrongAndAlreadyFoundWords) {
  const auto& c = GetParam();
  Swipe("c");  // a one-letter word behaves like a longer one
  Swipe("at");
  size_t idle = Idle();
  row->ReleaseCharacters(c.result);
  EXPECT_TRUE(row->Characters().empty());
  EXPECT_EQ(RowChildren(), 3);  // fading tiles still count for the layout
  // The two ticks bracket the expected end: for 0.67 no tile is back at 0.65 s and all three are
  // at 0.69 s.
  Tick(c.lasts - 0.02f);
  EXPECT_EQ(Idle(), idle);
  Tick(0.04f);
  EXPECT_EQ(Idle(), idle + 3);
  EXPECT_EQ(RowChildren(), 0);
}

// Cases are named after the enum value, so each result may appear only once in the table;
// GoogleTest needs unique names.
INSTANTIATE_TEST_SUITE_P(Table, ReleaseOutcomes,
                         ::testing::Values(ReleaseCase{SelectWordResult::Wrong, 0.67f},
                                           ReleaseCase{SelectWordResult::AlreadyFound, 0.67f},
                                           ReleaseCase{SelectWordResult::None, 0.3f}),
                         [](const auto& info) { return std::string(kiln::EnumName(info.param.result)); });

TEST_F(CurrentWordTest, ANewSwipeDuringTheShakeReturnsTheOldTilesAtOnce) {
  Swipe("dog");
  size_t idle = Idle();
  row->ReleaseCharacters(SelectWordResult::Wrong);
  // Well inside the 0.67 s a wrong word takes, so the old tiles are still in the row when the new
  // letter arrives.
  Tick(0.1f);
  Swipe("c");
  EXPECT_EQ(Idle() + 1, idle + 3);  // three back, one taken again
  EXPECT_EQ(RowChildren(), 1);
  EXPECT_EQ(row->SelectedWord(), "c");
}

TEST_F(CurrentWordTest, AnExtraWordOfFiveLettersIsCollectedAfterNineTenths) {
  kiln::GameObject* cauldron = kiln::GameObject::Create("cauldron");
  auto* target = cauldron->AddComponent<kiln::RectTransform>();
  target->SetPosition({300, -400, 0});
  Swipe("bread");
  int collected = 0;
  size_t idle = Idle();
  // The callback runs once for the whole word, unlike the one in AcceptWordAnimation, which runs
  // for each letter.
  row->CollectExtraWord(*target, [&] { ++collected; });
  EXPECT_TRUE(row->Characters().empty());
  EXPECT_EQ(RowChildren(), 0);  // the tiles left the row at once
  Tick(0.5f);
  EXPECT_EQ(Idle(), idle + 1);  // the first has landed
  // Now at 0.88 s, just short of the end; the next tick reaches 0.92 s, when the last tile is back
  // and the callback has run.
  Tick(0.38f);
  EXPECT_EQ(collected, 0);
  Tick(0.04f);
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(Idle(), idle + 5);
}

TEST_F(CurrentWordTest, AcceptedTilesFlyIntoTheirCellsAndRunTheCallbackAsEachLands) {
  ASSERT_TRUE(Show(Level(0, 1, 3, {{"cat", 0, 0, true}})));
  Swipe("cat");
  // One cell per tile, in the order of the letters.
  std::vector<kiln::Ref<CrosswordCharacterController>> cells = {&Cell(0, 0), &Cell(0, 1), &Cell(0, 2)};
  // Moves the cell to a known place, so the position check below proves that the tile flew to this
  // cell.
  Cell(0, 2).GetTransform().SetPosition({250, 80, 0});
  int landed = 0;
  // Must be taken before the animation starts, because Characters() is empty right after it.
  kiln::Ref<CurrentWordCharacterController> last = row->Characters()[2];
  row->AcceptWordAnimation(cells, [&] { ++landed; });
  EXPECT_TRUE(row->Characters().empty());
  Tick(0.29f);
  EXPECT_EQ(landed, 0);
  EXPECT_EQ(Cell(0, 0).State(), CharacterState::Default);
  // At 0.31 s all three have landed, where none had at 0.29 s: accepted tiles fly together, while
  // collected ones arrive one after another.
  Tick(0.02f);
  EXPECT_EQ(landed, 3);
  // The tile is already idle in the pool but still stands where it landed, so its end position can
  // be read.
  EXPECT_NEAR(last->GetTransform().Position().x, 250, 0.5f);
  EXPECT_TRUE(last->IsIdle());
  EXPECT_EQ(Cell(0, 0).State(), CharacterState::Found);
  auto* effects = Corvane::Views::VFX::VfxPool::Instance();
  EXPECT_EQ(effects->IdleCount(Corvane::Views::VFX::VfxType::GameCharacterFly), 3u);  // back from every tile
  EXPECT_EQ(Cell(0, 1).GetTransform().ChildCount(), 2);  // content and the landing effect
  // Gives the landing time to finish, after which the cell must be back at its normal scale.
  Tick(0.6f);
  EXPECT_EQ(Cell(0, 2).characterText->GetText(), "T");
  EXPECT_NEAR(Cell(0, 2).GetTransform().LocalScale().x, 1.0f, 0.001f);
}

}  // namespace
