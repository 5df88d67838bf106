/*
 * Tests tutorials that work on the crossword board. A small setting lifts chosen cells out of the
 * board into an overlay container on OnShow and puts them back on HideCallback, which shows that
 * parents, sibling order, layout and particle layers are handled on both ways. The rest checks
 * where the wand tutorial points, and how the Midas steps move on, start again or are passed over.
 * Those steps keep their progress in PlayerPrefs, so the tests read both the stored keys and the
 * activity flags.
 */
#include <gtest/gtest.h>

#include "data/PlayerPrefsKeys.h"
#include "engine/PlayerPrefs.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/BoardFixture.h"
#include "game/crossword/mechanics/CoinMidasCrosswordMechanics.h"
#include "game/crossword/mechanics/views/ConfiguredCrosswordMechanicsView.h"
#include "game/tutorials/CoinMidasSecondStepTutorialLogic.h"
#include "game/tutorials/crossword/BaseCrosswordMechanicsTutorialSetting.h"
#include "game/tutorials/crossword/CoinMidasFirstStepTutorialLogic.h"
#include "game/tutorials/crossword/MagicWandTutorial.h"

namespace {

using namespace board_tests;
using Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics;
using Corvane::Tutorials::TutorialSetting;
using Corvane::Tutorials::TutorialType;
namespace Keys = Corvane::Models::Data;

// Lifts the board's children at the sibling indexes it is given.
class LiftingSetting : public Corvane::Tutorials::BaseCrosswordMechanicsTutorialSetting {
 public:
  // Child indexes under the board, read when the setting is shown, so a test must fill them before
  // OnShow.
  std::vector<int> siblings;
  // Makes the setting report that it has no cells at all, which is a different answer from an
  // empty list.
  bool nothing = false;
  TutorialType GetTutorialType() const override { return TutorialType::TarotCardCrosswordMechanic; }
  Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics CrosswordMechanics() const override {
    return Corvane::Screens::Game::Crossword::Mechanics::CrosswordMechanics::TarotCard;
  }

 protected:
  std::optional<Cells> GetCharactersForTutorial() override {
    if (nothing) return std::nullopt;
    Cells cells;
    // All cells are looked up before the list is returned, while they are still under the board.
    // If child 3 were taken out during the loop, the old child 7 would have become child 6.
    for (int index : siblings)
      cells.push_back(Board()->GetTransform().GetChild(index)->GetGameObject().GetComponent<Cell>());
    return cells;
  }
};

class CrosswordTutorials : public BoardTest {
 protected:
  CrosswordTutorials() {
    EXPECT_TRUE(Show(Level(0, 3, 3, kCatCowTea)));
    // The setting stands where an overlay's container would hold it.
    container = kiln::CreateUIObject("Container");
    // The setting needs a parent of its own, because lifted cells are moved to the setting's
    // parent and not under the setting itself.
    auto* rect = kiln::CreateUIObject("Setting", container);
    setting = rect->GetGameObject().AddComponent<LiftingSetting>();
    setting->crosswordController = board;
  }
  kiln::RectTransform* container = nullptr;
  LiftingSetting* setting = nullptr;
};

TEST_F(CrosswordTutorials, LiftedCellsComeBackToTheirSiblingPlacesWithTheLayoutOn) {
  setting->siblings = {3, 7};
  auto* third = board->GetTransform().GetChild(3);
  auto* seventh = board->GetTransform().GetChild(7);
  // Copied before the lift, to show that a change of parent leaves the cell where it was on
  // screen.
  const auto where = third->Position();
  setting->OnShow();
  EXPECT_EQ(third->Parent(), static_cast<kiln::Transform*>(container));
  EXPECT_EQ(seventh->Parent(), static_cast<kiln::Transform*>(container));
  EXPECT_EQ(third->Position().x, where.x);
  // The setting moves behind the lifted cells in sibling order, to the container's last place.
  EXPECT_EQ(setting->GetTransform().GetSiblingIndex(), container->ChildCount() - 1);
  // An enabled grid would lay out the cells left behind again and close the gaps at 3 and 7.
  EXPECT_FALSE(board->GetGridLayoutGroup().Enabled());

  setting->HideCallback();
  EXPECT_EQ(third->Parent(), &board->GetTransform());
  // Both indexes must match. With two cells out, 7 is only right again once the cell at 3 is back
  // before it.
  EXPECT_EQ(third->GetSiblingIndex(), 3);
  EXPECT_EQ(seventh->GetSiblingIndex(), 7);
  EXPECT_TRUE(board->GetGridLayoutGroup().Enabled());
  EXPECT_TRUE(setting->LiftedCells().empty());
}

TEST_F(CrosswordTutorials, AMarksParticlesDrawOnTheTutorialLayersWhileLifted) {
  auto& cell = Cell(0, 0);
  auto* view = kiln::GameObject::Create("TarotView", &cell.GetTransform())
                   ->AddComponent<Corvane::Screens::Game::Crossword::Mechanics::Views::ConfiguredCrosswordMechanicsView>();
  // The view is stored under the mechanic that the setting names, TarotCard; this ties the
  // particles to the lifted cell.
  cell.mechanicsViews[CrosswordMechanics::TarotCard] = view;
  auto* back = kiln::GameObject::Create("Back", &view->GetTransform())->AddComponent<kiln::ParticleSystem>();
  back->sortingLayerName = "Background";
  auto* front = kiln::GameObject::Create("Front", &view->GetTransform())->AddComponent<kiln::ParticleSystem>();
  front->sortingLayerName = "Effects";
  // One renderer starts on the background layer and one on another layer, so both cases of the
  // layer change are covered.
  view->allParticleSystemRenderers = {&back->GetGameObject(), &front->GetGameObject()};
  setting->siblings = {cell.GetTransform().GetSiblingIndex()};

  setting->OnShow();
  EXPECT_EQ(back->sortingLayerName, "TutorialBackground");
  EXPECT_EQ(front->sortingLayerName, "Tutorials");
  setting->HideCallback();
  EXPECT_EQ(back->sortingLayerName, "Background");
  // The front particles began on "Effects" but end on "Default": the hide sets a fixed layer for
  // them and does not bring back the earlier name.
  EXPECT_EQ(front->sortingLayerName, "Default");
}

TEST_F(CrosswordTutorials, ASettingWithNothingToLiftHidesAtOnce) {
  // OnShow gets no cells, so it must hide again without leaving the board's grid switched off.
  setting->nothing = true;
  setting->OnShow();
  EXPECT_FALSE(setting->IsShown);
  EXPECT_TRUE(board->GetGridLayoutGroup().Enabled());
}

TEST_F(CrosswordTutorials, TheWandOnAFullyOpenedBoardPointsAtTheOrigin) {
  auto* wand = container->GetGameObject().AddComponent<Corvane::Tutorials::MagicWandTutorial>();
  wand->crosswordController = board;
  // While there are cells still to open, the wand points at one of them, here the first in the
  // board's list.
  EXPECT_EQ(wand->GetPointInfo().point.x, board->CharacterCellsList().front()->GetTransform().Position().x);
  // Opens every letter, so no cell is left to point at and the point falls back to zero.
  for (const auto& cell : board->CharacterCellsList()) Hint(*cell);
  const auto point = wand->GetPointInfo().point;
  EXPECT_EQ(point.x, 0);
  EXPECT_EQ(point.y, 0);
  EXPECT_EQ(point.z, 0);
}

// The Midas chain's stored step, as a restarted mechanic reads it.
TEST_F(CrosswordTutorials, TheMidasStepAdvancesThroughItsStepsAndToNoneAcrossARestart) {
  const std::string key = Keys::PlayerPrefsKeys::MechanicsCurrentTutorialStep(CrosswordMechanics::CoinMidas);
  // Builds a new mechanic on each call, so nothing can be carried over in memory and the answer
  // has to come from the stored step.
  auto stored = [] { return Corvane::Screens::Game::Crossword::Mechanics::CoinMidasCrosswordMechanics(nullptr).GetTutorialType(); };
  // Nothing is stored yet, so the chain begins at its first step.
  EXPECT_EQ(stored(), TutorialType::CoinMidasCrosswordMechanicFirstStep);
  auto* first = container->GetGameObject().AddComponent<Corvane::Tutorials::CoinMidasFirstStepTutorialLogic>();
  first->crosswordController = board;
  // Hiding is what moves the chain on; the step need not have been shown first.
  first->HideCallback();
  EXPECT_EQ(kiln::PlayerPrefs::GetString(key, ""), "CoinMidasCrosswordMechanicSecondStep");
  EXPECT_EQ(stored(), TutorialType::CoinMidasCrosswordMechanicSecondStep);
  // The third step is hidden directly, without running the second. It ends the chain, which is
  // stored so that a new mechanic reads None and not the first step again.
  auto* third = container->GetGameObject().AddComponent<Corvane::Tutorials::CoinMidasThirdStepTutorialLogic>();
  third->crosswordController = board;
  third->HideCallback();
  EXPECT_EQ(stored(), TutorialType::None);
}

TEST_F(CrosswordTutorials, AStaleFalseWordDeletesBothKeysAndStartsTheChainAgain) {
  const std::string key = Keys::PlayerPrefsKeys::MechanicsCurrentTutorialStep(CrosswordMechanics::CoinMidas);
  // "zebra" is not among this board's words, so the stored word must stem from another level.
  kiln::PlayerPrefs::SetString(Keys::PlayerPrefsKeys::kTutorialFalseCoinMidasWord, "zebra");
  kiln::PlayerPrefs::SetString(key, "CoinMidasCrosswordMechanicSecondStep");
  // The first step is marked as done, so that the check below can tell that the restart made it
  // active again.
  TutorialSetting::SetActivity(TutorialType::CoinMidasCrosswordMechanicFirstStep, false);
  auto* second = container->GetGameObject().AddComponent<Corvane::Tutorials::CoinMidasSecondStepTutorialLogic>();
  second->crosswordController = board;
  second->OnShow();
  // The stale word is noticed during OnShow, which clears the stored state and hides the step in
  // the same call.
  EXPECT_TRUE(second->IsWrongLevel());
  EXPECT_FALSE(kiln::PlayerPrefs::HasKey(Keys::PlayerPrefsKeys::kTutorialFalseCoinMidasWord));
  EXPECT_FALSE(kiln::PlayerPrefs::HasKey(key));
  EXPECT_TRUE(TutorialSetting::IsActive(TutorialType::CoinMidasCrosswordMechanicFirstStep));
  EXPECT_FALSE(second->IsShown);
}

TEST_F(CrosswordTutorials, AStepWithoutACandidateWordIsPassedOverNeverShownEmpty) {
  auto* second = container->GetGameObject().AddComponent<Corvane::Tutorials::CoinMidasSecondStepTutorialLogic>();
  second->crosswordController = board;  // no Midas coin on this board: no false word
  second->OnShow();
  EXPECT_FALSE(second->IsShown);
  // Tells this case from the stale word: the level is not wrong, there is just no word to show.
  EXPECT_FALSE(second->IsWrongLevel());
  // The step counts as done although it was not shown, so the chain does not wait for it.
  EXPECT_FALSE(TutorialSetting::IsActive(TutorialType::CoinMidasCrosswordMechanicSecondStep));
  auto* third = container->GetGameObject().AddComponent<Corvane::Tutorials::CoinMidasThirdStepTutorialLogic>();
  third->crosswordController = board;
  third->OnShow();
  EXPECT_FALSE(third->IsShown);
  EXPECT_FALSE(TutorialSetting::IsActive(TutorialType::CoinMidasCrosswordMechanicThirdStep));
}

}  // namespace
