// The plain stack pool of letters: its initial stock, last in first out, and a new
// letter when the stock runs out.
#include <gtest/gtest.h>

#include "game/BoardFixture.h"
#include "game/crossword/CharacterCellsPool.h"

namespace {

using namespace board_tests;
using Tilegrove::Models::Board::CharacterCellsPool;

TEST_F(BoardTest, TheStackPoolHandsOutWhatCameBackLastAndMakesMoreWhenEmpty) {
  kiln::GameObject* object = kiln::GameObject::Create("stack");
  object->SetActive(false);
  auto* pool = object->AddComponent<CharacterCellsPool>();
  pool->characterTemplate = engine.Prefabs().Load("Tests/WordTile");
  pool->initialPoolSize = 2;
  object->SetActive(true);
  ASSERT_EQ(pool->Count(), 2u);
  EXPECT_EQ(pool->GetTransform().ChildCount(), 2);
  EXPECT_FALSE(pool->GetTransform().GetChild(0)->GetGameObject().ActiveSelf());
  auto* a = pool->GetCharacterCell();
  auto* b = pool->GetCharacterCell();
  auto* c = pool->GetCharacterCell();  // a new one
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(pool->GetTransform().ChildCount(), 3);
  pool->ReleaseCharacterCell(b);
  EXPECT_EQ(pool->GetCharacterCell(), b);
}

}  // namespace
