/*
 * Steps animations and small widgets through simulated time and checks the values they write to
 * transforms, objects and materials. Tick advances the clock by a chosen time, and some tests run
 * a further frame before reading. The animation tests share one rule: stopping or disabling an
 * animation gives the object back its starting pose, whatever point it had reached. Fields that
 * matter at activation are set while the object is inactive, because switching it on is what
 * starts the animation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichTextLabel.h"
#include "foundation/animations/BreatheAnimation.h"
#include "foundation/animations/ScaleAnimation.h"
#include "foundation/animations/WiggleAnimation.h"
#include "foundation/animations/ui/UIMoveAnimation.h"
#include "foundation/views/NotificationBadgeView.h"
#include "foundation/views/HSBCSpriteControl.h"
#include "foundation/views/SliderView.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Animations::BreatheAnimation;
using Corvane::Animations::ScaleAnimation;
using Corvane::Animations::WiggleAnimation;
using Corvane::Views::NotificationBadgeView;

class WidgetAnimations : public testing_support::EngineTest {
 protected:
  // z rotation in degrees within (-180, 180].
  static float ZAngle(const kiln::Transform& t) {
    // Euler angles may come back as 355 where the tests expect -5, which would spoil the search
    // for the lowest and highest angle.
    float z = t.LocalEulerAngles().z;
    while (z > 180) z -= 360;
    while (z <= -180) z += 360;
    return z;
  }
};

TEST_F(WidgetAnimations, AScalePlayedTwiceStartsFromTheInitialScale) {
  auto* object = kiln::GameObject::Create("Pulse");
  object->GetTransform().SetLocalScale({2, 2, 2});
  auto* pulse = object->AddComponent<ScaleAnimation>();
  // Applied to the scale of 2, the multiplier gives a peak of 3. A replay that took that peak as
  // its start would reach 3 * 1.5 = 4.5.
  pulse->scaleMultiplier = {1.5f, 1.5f, 1};
  pulse->loops = 1;
  pulse->easeType = kiln::Ease::Linear;
  pulse->Play();
  Tick(1.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 3);
  pulse->Play();
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 2) << "back to the initial scale before the new pulse";
  Tick(1.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 3) << "never 4.5";
  // Switching the object off must undo the pulse even though it has already finished at its peak.
  object->SetActive(false);
  EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 2);
}

TEST_F(WidgetAnimations, AWiggleSwingsFifteenDegreesEachWayAroundItsStart) {
  auto* object = kiln::GameObject::Create("Wiggle");
  object->GetTransform().SetLocalEulerAngles({0, 0, 10});
  auto* wiggle = object->AddComponent<WiggleAnimation>();
  wiggle->easeType = kiln::Ease::Linear;
  wiggle->Play();
  // Play moves the object straight to one end of the swing, 10 + 15 = 25. The other end is 10 - 15
  // = -5.
  EXPECT_NEAR(ZAngle(object->GetTransform()), 25, 1e-3);
  // Both start far outside the possible angles, so the first sample replaces them. The 360 ticks
  // cover 6 seconds, and the tolerance allows for a tick that does not land exactly on an end.
  float low = 1000, high = -1000;
  for (int i = 0; i < 360; ++i) {  // two swings there and back
    Tick(1.0f / 60);
    low = std::min(low, ZAngle(object->GetTransform()));
    high = std::max(high, ZAngle(object->GetTransform()));
  }
  EXPECT_NEAR(low, -5, 0.1);
  EXPECT_NEAR(high, 25, 0.1);
  EXPECT_TRUE(wiggle->IsPlaying()) << "endless";
  wiggle->Stop();
  EXPECT_NEAR(ZAngle(object->GetTransform()), 10, 1e-3);
}

TEST_F(WidgetAnimations, ABreathReturnsExactlyToItsScale) {
  auto* object = kiln::GameObject::Create("Breathe");
  object->SetActive(false);
  object->GetTransform().SetLocalScale({1.3f, 0.7f, 1});
  auto* breathe = object->AddComponent<BreatheAnimation>();
  // A random delay would shift the breath and make the value at 0.15 seconds unpredictable.
  breathe->RandomDelay = false;
  object->SetActive(true);
  Tick(0.15f);
  // The axes move in opposite directions by the same amount: x gains 0.1 while y loses 0.1.
  EXPECT_NEAR(object->GetTransform().LocalScale().x, 1.4f, 1e-4);
  EXPECT_NEAR(object->GetTransform().LocalScale().y, 0.6f, 1e-4);
  // Many more steps give rounding errors time to build up. The exact comparison after disabling
  // then holds only if the starting scale itself is put back.
  for (int step = 0; step < 100; ++step) Tick(0.15f);
  object->SetActive(false);
  EXPECT_EQ(object->GetTransform().LocalScale().x, 1.3f);
  EXPECT_EQ(object->GetTransform().LocalScale().y, 0.7f);
}

TEST_F(WidgetAnimations, TheBadgeBouncesAfterPausesOfTwoToFourSecondsWhileEnabled) {
  // Fixes the sequence of random pauses, so a failing round can be repeated.
  kiln::Random::Seed(3);
  auto* object = kiln::GameObject::Create("Badge");
  object->SetActive(false);
  auto* badgeRect = kiln::CreateUIObject("Badge", &object->GetTransform());
  auto* label = kiln::CreateUIObject("Label", badgeRect)->GetGameObject().AddComponent<kiln::RichTextLabel>();
  auto* view = object->AddComponent<NotificationBadgeView>();
  view->BadgeView = badgeRect;
  view->NotifcationText = label;
  object->SetActive(true);
  for (int bounce = 0; bounce < 20; ++bounce) {
    // The pause is read anew in each round because it is drawn at random. The first tick stops
    // 0.05 seconds before it ends, the second lands 0.3 seconds into the hop, and the third
    // reaches 0.8 seconds, when the badge is back at rest.
    const float pause = view->CurrentDelay();
    EXPECT_GE(pause, NotificationBadgeView::kMinDelay);
    EXPECT_LE(pause, NotificationBadgeView::kMaxDelay);
    Tick(pause - 0.05f);
    EXPECT_FLOAT_EQ(badgeRect->LocalScale().x, 1) << "still pausing";
    Tick(0.35f);
    EXPECT_GT(badgeRect->LocalScale().x, 1) << "hopping";
    Tick(0.5f);  // the label's hop ends and the next pause is drawn
    EXPECT_NEAR(badgeRect->LocalScale().x, 1, 1e-4);
  }
  // Disabling must also leave the label at its normal scale, not just the badge around it.
  object->SetActive(false);
  EXPECT_NEAR(label->GetRectTransform()->LocalScale().x, 1, 1e-4);
}

TEST_F(WidgetAnimations, TheSliderFillShowsForAnyPositiveValue) {
  auto* object = kiln::GameObject::Create("Slider");
  auto* fill = kiln::GameObject::Create("Fill");
  auto* view = object->AddComponent<Corvane::Views::UI::SliderView>();
  view->sliderProgress = fill;
  view->OnValueChange(0);
  EXPECT_FALSE(fill->ActiveSelf());
  view->OnValueChange(0.01f);
  EXPECT_TRUE(fill->ActiveSelf());
}

TEST_F(WidgetAnimations, AMoveAnimationIsUndoneWhenDisabled) {
  auto* object = kiln::GameObject::Create("Move");
  object->SetActive(false);
  auto* rect = object->AddComponent<kiln::RectTransform>();
  rect->SetAnchoredPosition({10, 20});
  auto* by = kiln::CreateUIObject("By");
  by->SetAnchoredPosition({100, 0});
  auto* move = object->AddComponent<Corvane::Animations::UI::UIMoveAnimation>();
  // The position of this rect is used as a distance, not as a target: starting at x = 10, the
  // object ends at 10 + 100 = 110.
  move->MoveAnchore = by;
  move->Ease = kiln::Ease::Linear;
  object->SetActive(true);
  Tick(0.3f);
  Frames(1);
  EXPECT_NEAR(rect->AnchoredPosition().x, 110, 1e-3);
  object->SetActive(false);
  EXPECT_NEAR(rect->AnchoredPosition().x, 10, 1e-3);
}

TEST_F(WidgetAnimations, TheColourDriverWritesItsFourValuesIntoTheRenderersOwnMaterial) {
  auto* object = kiln::GameObject::Create("Sprite");
  auto* renderer = object->AddComponent<kiln::SpriteRenderer>();
  auto* hsbc = object->AddComponent<Corvane::Views::Utils::HSBCSpriteControl>();
  hsbc->hue = 0.25f;
  hsbc->contrast = 0.75f;
  // The values reach the material during a frame, so one has to run before they are read.
  Frames(1);
  EXPECT_FLOAT_EQ(renderer->material.GetFloat("_Hue"), 0.25f);
  EXPECT_FLOAT_EQ(renderer->material.GetFloat("_Contrast"), 0.75f);
  // Saturation and brightness were not set above, so these two lines check their defaults of 0.5.
  EXPECT_FLOAT_EQ(renderer->material.GetFloat("_Saturation"), 0.5f);
  EXPECT_FLOAT_EQ(renderer->material.GetFloat("_Brightness"), 0.5f);
}

}  // namespace
