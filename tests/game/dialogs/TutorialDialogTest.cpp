/*
 * Shows the tutorial dialog in a prepared game scene and checks its text, that its opening is
 * reported once, and that the character moves from one idle animation to the other.
 */
#include <gtest/gtest.h>

#include "engine/media/SkeletonGraphic.h"
#include "engine/ui/RichTextLabel.h"
#include "game/dialogs/TutorialDialogController.h"
#include "shell/dialogs/DialogsManager.h"
#include "support/EngineFixture.h"
#include "support/GameScene.h"

namespace {

using Corvane::Dialogs::BaseDialogController;
using Corvane::Dialogs::TutorialDialogController;

class TutorialDialogTest : public testing_support::EngineTest {
 protected:
  TutorialDialogTest() {
    testing_support::GameScene::AddLocalization("en");
    manager = testing_support::GameScene::AddDialogs(engine);
    Frames(3);
  }
  // The scene helpers leave shared state behind, which is released here so that the next test
  // starts without it.
  ~TutorialDialogTest() override { testing_support::GameScene::ReleaseSharedState(); }
  Corvane::Dialogs::DialogsManager* manager = nullptr;
};

// Both the base dialog's timer and the character's fade-in end the opening: it
// completes once.
TEST_F(TutorialDialogTest, TheOpeningCompletesOnceAndTheCharacterThenAlternatesItsIdles) {
  auto* dialog = manager->ShowTutorialDialog("Swipe the letters");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->tutorialText->GetText(), "Swipe the letters");
  int opened = 0;
  // Subscribing after the show is early enough, because the opening takes time and completes only
  // while the engine runs.
  auto token = dialog->OnOpen.Add([&](BaseDialogController*) { ++opened; });
  engine.RunFor(1.0);
  EXPECT_EQ(opened, 1);
  auto current = dialog->backgroundSkeletonGraphic->GetAnimationState().GetCurrent(0);
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->AnimationName(), TutorialDialogController::kIdleAnimation);
  // In total 2.5 s have passed, beyond the 2.3 s mark, so the second idle must be playing.
  engine.RunFor(1.5);  // idle (2 s) ends 2.3 s after the start
  EXPECT_EQ(dialog->backgroundSkeletonGraphic->GetAnimationState().GetCurrent(0)->AnimationName(),
            TutorialDialogController::kIdle2Animation);
  EXPECT_EQ(opened, 1);
}

}  // namespace
