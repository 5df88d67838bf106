/*
 * Covers the pieces attached to dialogs: the banner switch, the element animations and the
 * low-pass filter. The banner tests install a provider that writes to the same log as the
 * manager's events, so the order of banner calls and dialog events can be compared. The animation
 * and filter tests advance time in frames and sample values before and after the expected end of a
 * tween, so their waits depend on the durations set in each test.
 */
#include <gtest/gtest.h>

#include "commerce/ads/AdsManager.h"
#include "engine/media/AudioMixer.h"
#include "engine/tween/Tweening.h"
#include "game/dialogs/DictionaryDialogController.h"
#include "game/dialogs/ExtraWordsDialogController.h"
#include "sdk/ads/IBannerProvider.h"
#include "shell/dialogs/LowPassComponent.h"
#include "shell/dialogs/SimpleFadeDialogElementAnimation.h"
#include "shell/dialogs/SimplePunchDialogElementAnimation.h"
#include "shell/dialogs/SimpleScaleDialogElementAnimation.h"
#include "shell/screens/ScreensRouter.h"
#include "DialogsFixture.h"

namespace {

using namespace dialogs_testing;

// Logs show and hide requests in the fixture's recorder. The placement is ignored and only the
// position's enum name is kept.
class RecordingBanner : public ::Ads::IBannerProvider {
 public:
  explicit RecordingBanner(testing_support::Recorder& calls) : calls_(calls) {}
  void Show(::Ads::IAdPlacement&, ::Ads::AdBannerPosition position) override {
    calls_("banner show " + kiln::EnumName(position));
  }
  void Hide() override { calls_("banner hide"); }

 private:
  // Borrowed from the fixture, which owns the recorder.
  testing_support::Recorder& calls_;
};

class BannerSwitch : public DialogsTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because it loads the scene and sets the manager. The recording
    // banner goes in afterwards, so banner calls made during loading are not in the log.
    DialogsTest::SetUp();
    Corvane::Modules::Ads::AdsManager::Instance()->Manager().SetBanner(std::make_shared<RecordingBanner>(calls));
    // Closing a covering dialog brings the banner back only while this flag is set.
    Corvane::Screens::ScreensRouter::Instance()->IsNeedShowedBanner = true;
  }
};

TEST_F(BannerSwitch, ABannerCoveringDialogHidesTheBannerAndShowsItAgainWhenItCloses) {
  BaseDialogController* dictionary = manager->ShowDictionaryDialog();
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"OnDialogOpenStart:Dictionary", "banner hide"}));
  dictionary->CloseDialog(false);
  EXPECT_EQ(calls.calls.back(), "OnDialogClose:Dictionary");
  // The banner returns just before the final close event, so it is the last entry but one. "None"
  // is the name of the position passed to Show and does not mean that no banner was shown.
  EXPECT_EQ(calls.calls[calls.calls.size() - 2], "banner show None");
}

TEST_F(BannerSwitch, ClosingUnderAnotherBannerCoveringDialogShowsAndHidesAgainAtOnce) {
  BaseDialogController* dictionary = manager->ShowDictionaryDialog();
  BaseDialogController* extra = manager->ShowExtraWordsDialog();
  calls.Clear();
  extra->CloseDialog(false);
  // Closing the upper dialog first shows the banner, then the dictionary still open below hides it
  // again. Both happen inside the one close call, before its final event.
  EXPECT_EQ(calls.calls, (std::vector<std::string>{"OnDialogCloseStart:ExtraWords", "banner show None", "banner hide",
                                                   "OnDialogClose:ExtraWords"}));
  EXPECT_TRUE(dictionary->IsDialogOpen());
}

TEST_F(BannerSwitch, TheBannerStaysHiddenWhenTheGameScreenDoesNotWantIt) {
  Corvane::Screens::ScreensRouter::Instance()->IsNeedShowedBanner = false;
  manager->ShowDictionaryDialog()->CloseDialog(false);
  EXPECT_EQ(std::count(calls.calls.begin(), calls.calls.end(), "banner show None"), 0);
}

using ElementAnimations = DialogsTest;

// Fade and move elements carry their delay twice, punch and scale once.
TEST_F(ElementAnimations, TheShowSequenceLastsAsLongAsItsLatestElement) {
  // The callback runs before the show sequence is built, so the delay changed here and the fade
  // added here both count towards its length.
  BaseDialogController* dialog = manager->ShowDialog(DialogType::Exit, [](BaseDialogController* d) {
    kiln::GameObject& panel = *d->GetGameObject().Children().back();
    panel.GetComponent<Corvane::Dialogs::SimpleScaleDialogElementAnimation>()->AnimationDelay = 0.1f;
    auto* fade = panel.AddComponent<Corvane::Dialogs::SimpleFadeDialogElementAnimation>();
    panel.AddComponent<kiln::CanvasGroup>();
    fade->AnimationDelay = 0.2f;
    fade->AnimationDurationScaler = 0.5f;
  });
  // The fade's delay counts twice, so it ends at 0.2 + 0.2 + 0.5 = 0.9 s. The panel's scale
  // element ends at 0.1 + 0.3 = 0.4 s and does not set the length.
  EXPECT_NEAR(dialog->CurrentAnimation().Duration(), 0.9f, 1e-4f);
  EXPECT_EQ(dialog->GetGameObject().Children().back()->GetComponent<kiln::CanvasGroup>()->alpha, 0.0f);
  // At 0.85 s the 0.9 s sequence is still running, so the open event must not have come. The next
  // 0.1 s takes it past the end.
  RunFor(0.85f);
  EXPECT_EQ(calls.calls.back(), "OnDialogOpenStart:Exit");
  RunFor(0.1f);
  EXPECT_EQ(calls.calls.back(), "OnDialogOpen:Exit");
  EXPECT_FLOAT_EQ(dialog->GetGameObject().Children().back()->GetComponent<kiln::CanvasGroup>()->alpha, 1.0f);
}

TEST_F(ElementAnimations, PunchAndScaleStartFromNothingAndEndOnTheirTarget) {
  auto* object = engine.Scenes().GetSceneByName("Dialogs")->CreateObject("Element");
  auto* punch = object->AddComponent<Corvane::Dialogs::SimplePunchDialogElementAnimation>();
  punch->AnimationDurationScaler = 1.0f;
  kiln::Tween tween = punch->GetTweenAnimation();
  // Starting sets the x and y scale to zero and leaves z at 1, before any frame has run.
  punch->OnStartAnimation();
  EXPECT_EQ(object->GetTransform().LocalScale(), (kiln::Vector3{0, 0, 1}));
  EXPECT_NEAR(tween.Duration(), 0.4f, 1e-4f);
  RunFor(0.5f);
  EXPECT_EQ(object->GetTransform().LocalScale(), (kiln::Vector3{1, 1, 1}));

  auto* scale = object->AddComponent<Corvane::Dialogs::SimpleScaleDialogElementAnimation>();
  scale->targetScale = {2, 2, 1};
  scale->AnimationDurationScaler = 0.5f;
  kiln::Tween grow = scale->GetTweenAnimation();
  scale->OnStartAnimation();
  // At 0.36 s the tween is past its target: x is about 2.2, a tenth above 2. By 0.56 s it has
  // settled on exactly 2, which is why the first check has a tolerance and the last has none.
  RunFor(0.36f);
  EXPECT_NEAR(object->GetTransform().LocalScale().x, 2.2f, 0.05f);
  RunFor(0.2f);
  EXPECT_EQ(object->GetTransform().LocalScale(), (kiln::Vector3{2, 2, 1}));
}

using LowPass = DialogsTest;

TEST_F(LowPass, MufflesTheMixerCutoffAndOpensItAgain) {
  auto mixer = std::make_shared<kiln::AudioMixer>();
  mixer->ExposeParameter("LowPass", 22000.0f);
  auto* object = engine.Scenes().GetSceneByName("Dialogs")->CreateObject("LowPass");
  auto* lowPass = object->AddComponent<Corvane::Dialogs::LowPassComponent>();
  lowPass->audioMixer_ = mixer;
  lowPass->key_ = "LowPass";
  float hz = 0;
  lowPass->Show();
  // By 0.35 s the cutoff must have come down from 22000 to its muffled value of 215.
  RunFor(0.35f);
  ASSERT_TRUE(mixer->GetFloat("LowPass", hz));
  EXPECT_FLOAT_EQ(hz, 215.0f);
  lowPass->Hide();
  // Stops part of the way through the opening, so that the next call meets a tween that is still
  // running.
  RunFor(0.1f);
  lowPass->Show();  // completes the opening at once, then muffles again
  // If the interrupted opening were still alive it would pull the cutoff up against the new tween,
  // and the value would not end on 215.
  RunFor(0.35f);
  ASSERT_TRUE(mixer->GetFloat("LowPass", hz));
  EXPECT_FLOAT_EQ(hz, 215.0f);
}

}  // namespace
