/*
 * Follows the level complete dialog from its showing to the moment it closes itself. The fixture
 * supplies the two things the dialog draws on, a localization table with the compliments and a
 * skeleton with one animation of known length, and records the manager's open and close events in
 * order. Tests advance time in frames of 1/60 s and compare the record with that timeline.
 * Splitting a phrase list is also checked directly through the static PickPhrase.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/media/SkeletonDataAsset.h"
#include "engine/ui/RectTransform.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizationFixtures.h"
#include "game/dialogs/LevelCompleteDialogController.h"
#include "shell/dialogs/DialogsManager.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Dialogs::BaseDialogController;
using Corvane::Dialogs::DialogsManager;
using Corvane::Dialogs::DialogType;
using Corvane::Dialogs::LevelCompleteDialogController;
using Extensions::Localization::Localization;
using Extensions::Localization::SystemLanguage;

// The dialog closes when this animation completes, so the frame counts below depend on it: 2 s is
// 120 frames. A change here moves the expected closing time in the tests.
constexpr float kAnimationLength = 2.0f;

class LevelCompleteDialogTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    auto* object = kiln::GameObject::Create("Localization");
    // The table has to exist before a dialog is shown, since the compliment is taken from it. The
    // rules entry holds two patterns, one matching exactly "1" and one matching anything else; the
    // phrases are three pieces parted by semicolons.
    object->AddComponent<Localization>(
        localization_testing::Settings({{SystemLanguage::English,
                                         true,
                                         {{localization_testing::kRulesKey, "^1$;^(?!1$)"},
                                          {LevelCompleteDialogController::kDelightPhrasesKey, "Great!;Superb!;Wow!"}}}}),
        std::make_shared<localization_testing::StoredLanguage>(SystemLanguage::English));
    auto skeleton = std::make_shared<kiln::SkeletonDataAsset>("LevelComplete");
    skeleton->AddAnimation({LevelCompleteDialogController::kLevelCompleteAnimation, kAnimationLength, {}});
    // The builder captures the shared pointer by value, so the skeleton lives as long as the
    // registered prefab and can serve each instance built from it.
    kiln::Prefab& prefab = engine.Prefabs().Register("Dialogs/LevelCompleteDialog", [skeleton](kiln::GameObject& root) {
      auto* dialog = root.AddComponent<LevelCompleteDialogController>();
      auto* text = kiln::CreateUIObject("Compliment", &root.GetTransform());
      dialog->complimentText = text->GetGameObject().AddComponent<kiln::RichTextLabel>();
      auto* figure = kiln::CreateUIObject("Skeleton", &root.GetTransform());
      auto* graphic = figure->GetGameObject().AddComponent<kiln::SkeletonGraphic>();
      graphic->skeletonDataAsset = skeleton;
      dialog->levelCompleteSkeletonGraphic = graphic;
    });
    auto* managerObject = kiln::GameObject::Create("Dialogs");
    managerObject->SetActive(false);
    manager = managerObject->AddComponent<DialogsManager>();
    manager->dialogsPoolItems = {&prefab};
    managerObject->SetActive(true);
    // The subscriptions are kept in members so that they last for the whole test and not just for
    // SetUp.
    opened_ = manager->OnDialogOpen.Add([this](BaseDialogController*) { events("open"); });
    closed_ = manager->OnDialogClose.Add([this](BaseDialogController*) { events("close"); });
  }

  // The cast is unchecked; it holds because the pool's only prefab carries this controller. A null
  // result stays null.
  LevelCompleteDialogController* Show() {
    return static_cast<LevelCompleteDialogController*>(manager->ShowDialog(DialogType::LevelComplete));
  }

  DialogsManager* manager = nullptr;
  testing_support::Recorder events;
  kiln::Subscription opened_, closed_;
};

TEST_F(LevelCompleteDialogTest, OpensOnceTheComplimentHasFadedInAndClosesItselfWhenItsAnimationEnds) {
  LevelCompleteDialogController* dialog = Show();
  ASSERT_NE(dialog, nullptr);
  kiln::RichTextLabel* text = dialog->complimentText.Get();
  // The compliment starts hidden. It is visible by 0.75 s, but the open event waits until its fade
  // is complete, somewhere between 0.75 s and 0.83 s.
  EXPECT_FALSE(text->GetGameObject().ActiveSelf());
  Frames(45);  // 0.75 s
  EXPECT_TRUE(events.calls.empty());
  EXPECT_TRUE(text->GetGameObject().ActiveSelf());
  Frames(5);  // 0.83 s
  EXPECT_EQ(events.calls, (std::vector<std::string>{"open"}));
  EXPECT_FLOAT_EQ(text->Alpha(), 1.0f);
  Frames(65);  // 1.92 s
  EXPECT_TRUE(dialog->IsDialogOpen());
  Frames(6);  // 2.02 s: the animation has completed, the close takes no time
  EXPECT_EQ(events.calls, (std::vector<std::string>{"open", "close"}));
  EXPECT_FALSE(dialog->GetGameObject().ActiveSelf());
  EXPECT_FALSE(manager->HasActiveDialog());
}

TEST_F(LevelCompleteDialogTest, TheBackKeyDoesNotCloseIt) {
  LevelCompleteDialogController* dialog = Show();
  // One second lies after the opening, complete by 0.83 s, and before the dialog closes itself at
  // 2 s, so only the back key could close it here.
  Frames(60);
  // The manager returns true even though the dialog stays open.
  EXPECT_TRUE(manager->CloseLastActiveDialog());
  Frames(1);
  EXPECT_TRUE(dialog->IsDialogOpen());
  EXPECT_FALSE(dialog->IsNeedLock());
}

TEST_F(LevelCompleteDialogTest, ShowsOneOfTheComplimentsAndAFreshDrawEachTimeItIsTaken) {
  // The expected list belongs to this seed and to one draw per showing; another draw from the same
  // generator in between would shift it. "Great!" comes twice in a row, so repeats are allowed.
  kiln::Random::Seed(7);
  std::vector<std::string> shown;
  for (int i = 0; i < 6; ++i) {
    LevelCompleteDialogController* dialog = Show();
    shown.push_back(dialog->complimentText->GetText());
    // 130 frames are about 2.17 s, past the 2 s animation, so each dialog has closed itself before
    // the next is shown.
    Frames(130);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"Great!", "Great!", "Wow!", "Great!", "Superb!", "Wow!"}));
}

// Columns: the phrase list -> the one piece it can give.
struct PhraseCase {
  // Becomes part of the test's name, so it must be unique and use only letters, digits and
  // underscores.
  const char* name;
  const char* phrases;
  const char* piece;
};
class SinglePhrase : public LevelCompleteDialogTest, public ::testing::WithParamInterface<PhraseCase> {};

// With a single piece the draw has only one possible result, so no seed is needed.
TEST_P(SinglePhrase, AListWithOnePieceShowsThatPiece) {
  EXPECT_EQ(LevelCompleteDialogController::PickPhrase(GetParam().phrases), GetParam().piece);
}

INSTANTIATE_TEST_SUITE_P(Phrases, SinglePhrase,
                         ::testing::Values(PhraseCase{"no_separator_is_the_whole_text", "Well done, you!", "Well done, you!"},
                                           PhraseCase{"an_empty_list_is_empty", "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
