// The tutorial pointer: the swipe's curved way and tilt, the looping gestures, and a
// new gesture or a hide replacing the running one.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/media/ParticleSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "game/tutorials/views/GameTutorialPointerView.h"
#include "support/EngineFixture.h"

namespace {

using Corvane::Tutorials::GameTutorialPointerView;

class GameTutorialPointerViewTest : public testing_support::EngineTest {
 protected:
  GameTutorialPointerViewTest() {
    kiln::GameObject* object = kiln::GameObject::Create("Pointer");
    pointer = object->AddComponent<GameTutorialPointerView>();
    group = object->AddComponent<kiln::CanvasGroup>();
    pointer->trailParticleSystem = kiln::GameObject::Create("Trail", &object->GetTransform())->AddComponent<kiln::ParticleSystem>();
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(std::lround(s * 60)); ++i) Tick(1.0f / 60);
  }
  kiln::Vector3 Position() const { return pointer->GetTransform().Position(); }
  GameTutorialPointerView* pointer = nullptr;
  kiln::CanvasGroup* group = nullptr;
};

void ExpectNear(kiln::Vector3 a, kiln::Vector3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(GameTutorialPointerPath, TheSwipeRunsFromBeforeTheStartThroughABentMiddleToPastTheEnd) {
  const auto path = GameTutorialPointerView::SwipePath({0, 0, 0}, {10, 0, 0});
  ASSERT_EQ(path.size(), 5u);
  // Half the way turned by 10 degrees: (5 cos 10, 5 sin 10); its unit vector scaled by 0.3.
  const float c = std::cos(10 * 3.14159265f / 180), s = std::sin(10 * 3.14159265f / 180);
  ExpectNear(path[0], {-0.3f * c, -0.3f * s, 0});
  ExpectNear(path[1], {0, 0, 0});
  ExpectNear(path[2], {5 * c, 5 * s, 0});
  ExpectNear(path[3], {10, 0, 0});
  // Past the end: 0.3 along the unit vector turned back by 20 degrees (-10 from x).
  ExpectNear(path[4], {10 + 0.3f * c, -0.3f * s, 0});
}

TEST_F(GameTutorialPointerViewTest, AVerticalSwipeTiltsThePointerAndLoopsWithItsTrail) {
  pointer->PlaySwipeAnimation({0, 0, 0}, {0, 10, 0});
  EXPECT_NEAR(pointer->GetTransform().LocalEulerAngles().z, 30, 1e-3);
  Seconds(0.05f);
  ExpectNear(Position(), GameTutorialPointerView::SwipePath({0, 0, 0}, {0, 10, 0}).front());
  EXPECT_NEAR(group->alpha, 0, 1e-3);
  EXPECT_TRUE(pointer->trailParticleSystem->IsEmitting());
  Seconds(0.75f);  // mid-way: grown in and visible
  EXPECT_NEAR(pointer->GetTransform().LocalScale().x, 1, 1e-3);
  EXPECT_NEAR(group->alpha, 1, 1e-3);
  Seconds(1.0f);  // past the move's end (1.6 s): at the way's end, faded
  ExpectNear(Position(), GameTutorialPointerView::SwipePath({0, 0, 0}, {0, 10, 0}).back(), 1e-2f);
  EXPECT_NEAR(group->alpha, 0, 1e-3);
  Seconds(0.35f);  // the round is 2.1 s: the next starts back at the way's start, grown
  ExpectNear(Position(), GameTutorialPointerView::SwipePath({0, 0, 0}, {0, 10, 0}).front());
  EXPECT_NEAR(pointer->GetTransform().LocalScale().x, 2, 1e-3);
  EXPECT_TRUE(pointer->trailParticleSystem->IsEmitting());
}

TEST_F(GameTutorialPointerViewTest, AHorizontalSwipeIsNotTilted) {
  pointer->GetTransform().SetLocalEulerAngles({0, 0, 45});
  pointer->PlaySwipeAnimation({0, 0, 0}, {10, 0, 0});
  EXPECT_NEAR(pointer->GetTransform().LocalEulerAngles().z, 0, 1e-3);
}

TEST_F(GameTutorialPointerViewTest, ATapReplacesTheSwipeAndAHideStopsEverything) {
  pointer->PlaySwipeAnimation({0, 0, 0}, {10, 0, 0});
  Seconds(0.5f);
  pointer->PlayTapAnimation({3, 4, 0}, 90);
  EXPECT_NEAR(pointer->GetTransform().LocalEulerAngles().z, 90, 1e-3);
  Seconds(0.3f);
  ExpectNear(Position(), {3, 4, 0});  // the swipe's path no longer moves it
  EXPECT_GT(group->alpha, 0.2f);
  Seconds(0.6f);  // 0.9 s: shrinking back out to 1.5 and fading
  EXPECT_GT(pointer->GetTransform().LocalScale().x, 1.0f);
  EXPECT_LT(group->alpha, 1.0f);
  Seconds(0.1f);  // the round is 0.9 s: it starts again at scale 2
  EXPECT_NEAR(pointer->GetTransform().LocalScale().x, 2, 0.35);
  pointer->Hide();
  EXPECT_FALSE(pointer->GetGameObject().ActiveSelf());
  const kiln::Vector3 scale = pointer->GetTransform().LocalScale();
  Seconds(1.0f);
  ExpectNear(pointer->GetTransform().LocalScale(), scale);
}

}  // namespace
