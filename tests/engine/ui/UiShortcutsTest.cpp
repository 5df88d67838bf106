/*
 * Checks that the tween shortcuts for UI and media components change their targets as frames pass,
 * end on the value asked for, and fall silent once the target is destroyed. The tweens last one
 * second, and the engine is advanced in fixed steps to points before and after their end.
 */
#include <gtest/gtest.h>

#include "engine/media/AudioSource.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFixture.h"

namespace {

using kiln::Vector2;

class UiShortcutsTest : public ui_testing::UiTest {};

TEST_F(UiShortcutsTest, UiAndMediaPropertiesReachTheirEndsOnTheFrameClock) {
  auto* rt = MakeImage("Panel", {540, 960}, {100, 100}, nullptr, false);
  auto* group = rt->GetGameObject().AddComponent<kiln::CanvasGroup>();
  auto* image = rt->GetGameObject().GetComponent<kiln::Image>();
  auto* slider = rt->GetGameObject().AddComponent<kiln::Slider>();
  auto* source = rt->GetGameObject().AddComponent<kiln::AudioSource>();
  auto mixer = std::make_shared<kiln::AudioMixer>();
  mixer->ExposeParameter("Cutoff", 22000);

  kiln::DoFade(*group, 0, 1);
  kiln::DoColor(*image, kiln::Color(1, 0, 0, 1), 1);
  kiln::DoAnchorPosX(*rt, 600, 1);
  kiln::DoSizeDelta(*rt, {300, 50}, 1);
  kiln::DoValue(*slider, 0.5f, 1);
  kiln::DoFade(*source, 0.2f, 1);
  kiln::DoSetFloat(mixer, "Cutoff", 500, 1);
  // Half of the one-second tweens: the fade must be strictly between its ends. The next 0.6
  // seconds bring the total to 1.1, past the end.
  engine.RunFor(0.5, 0.05f);
  EXPECT_GT(group->alpha, 0);
  EXPECT_LT(group->alpha, 1);
  engine.RunFor(0.6, 0.05f);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_EQ(image->GetColor(), kiln::Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(rt->AnchoredPosition().x, 600);
  // The X tween must leave the other axis at its starting 960.
  EXPECT_FLOAT_EQ(rt->AnchoredPosition().y, 960);
  EXPECT_EQ(rt->SizeDelta(), (Vector2{300, 50}));
  EXPECT_FLOAT_EQ(slider->Value(), 0.5f);
  EXPECT_FLOAT_EQ(source->volume, 0.2f);
  float cutoff = 0;
  mixer->GetFloat("Cutoff", cutoff);
  EXPECT_FLOAT_EQ(cutoff, 500);
}

TEST_F(UiShortcutsTest, ATweenOfADestroyedElementStopsWriting) {
  auto* rt = MakeImage("Gone", {540, 960}, {100, 100}, nullptr, false);
  kiln::DoAnchorPosY(*rt, 0, 1);
  engine.RunFor(0.2, 0.05f);
  kiln::Destroy(&rt->GetGameObject());
  // The tween had 0.8 seconds left, so this runs past its planned end with the target gone.
  engine.RunFor(1, 0.05f);
  EXPECT_EQ(log.Count(kiln::LogLevel::Error), 0u);
}

}  // namespace
