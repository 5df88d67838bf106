/*
 * Checks that a pool lends effects out by kind, takes them back by hand or after their life time,
 * and stops what an effect was doing before it is lent again. The fixture registers two prefabs,
 * loads a scene whose pool lists them as templates, and only then fetches the pool. Each pool test
 * takes effects with GetPoolItem, moves time on with Tick and looks at whether the effect is idle.
 * A separate table checks how a scaler turns a changed rectangle size into a local scale.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/media/SpriteRenderer.h"
#include "foundation/effects/SimpleVfx.h"
#include "foundation/effects/VfxPool.h"
#include "foundation/effects/VfxUIScaler.h"
#include "shell/effects/collect/SimpleCollectVfx.h"
#include "support/EngineFixture.h"

using Corvane::Views::VFX::BaseVfx;
using Corvane::Views::VFX::SimpleVfx;
using Corvane::Views::VFX::VfxPool;
using Corvane::Views::VFX::VfxType;
using Corvane::Views::VFX::VfxUIScaler;
using Corvane::Views::VFX::Common::CollectItems::SimpleCollectVfx;

namespace {

class EffectPool : public testing_support::EngineTest {
 protected:
  // The prefabs come first because the scene builder needs their pointers, and the pool is asked
  // for last, once the loaded scene has created it.
  void SetUp() override {
    auto* burst = &engine.Prefabs().Register("Vfx/Burst", [](kiln::GameObject& root) {
      auto* vfx = root.AddComponent<SimpleVfx>();
      vfx->vfxType = VfxType::GameHintRocket;
      vfx->lifeTime = 1;
    });
    auto* star = &engine.Prefabs().Register("Vfx/Star", [](kiln::GameObject& root) {
      auto* vfx = root.AddComponent<SimpleCollectVfx>();
      vfx->vfxType = VfxType::DailyLevelCollectStars;
      vfx->lifeTime = 5;
      // The renderer sits on a child object, so the effect has to be given its pointer by hand.
      vfx->spriteRenderer = kiln::GameObject::Create("sprite", &root.GetTransform())->AddComponent<kiln::SpriteRenderer>();
    });
    // Captured by copy, so the stored builder does not refer to the locals of SetUp.
    engine.Scenes().Register("Effects", [=](kiln::Scene& s) {
      s.CreateObject("pool")->AddComponent<VfxPool>()->vfxPoolItems = {burst, star};
    });
    engine.Scenes().LoadScene("Effects", kiln::LoadSceneMode::Additive);
    pool = VfxPool::Instance();
  }

  VfxPool* pool = nullptr;
};

TEST_F(EffectPool, EachAutomaticReleaseComesItsLifeTimeAfterTheEffectWasTaken) {
  BaseVfx* first = pool->GetPoolItem(VfxType::GameHintRocket, nullptr, true);
  Tick(0.5f);
  BaseVfx* second = pool->GetPoolItem(VfxType::GameHintRocket, nullptr, true);
  ASSERT_NE(first, second);  // an empty kind makes a new effect at once
  Tick(0.6f);
  EXPECT_TRUE(first->IsIdle());
  EXPECT_FALSE(second->IsIdle());
  Tick(0.5f);
  EXPECT_TRUE(second->IsIdle());
  EXPECT_FALSE(first->GetGameObject().ActiveSelf());
}

TEST_F(EffectPool, AKindWithoutTemplateGivesNoneAndSchedulesNothing) {
  // Compared with the count after the call, this shows that no release is left pending for an
  // effect that was never made.
  int before = kiln::Tweening::ActiveCount();
  EXPECT_EQ(pool->GetPoolItem(VfxType::ChapterUnlock, nullptr, true), nullptr);
  EXPECT_EQ(kiln::Tweening::ActiveCount(), before);
}

TEST_F(EffectPool, AnEarlyReturnedEffectIsNotTakenFromItsNextUserByTheOldRelease) {
  BaseVfx* vfx = pool->GetPoolItem(VfxType::GameHintRocket, nullptr, true);
  Tick(0.2f);
  pool->ReleasePoolItem(vfx);
  pool->ReleasePoolItem(vfx);  // a second return changes nothing
  EXPECT_EQ(pool->IdleCount(VfxType::GameHintRocket), 1u);
  EXPECT_TRUE(log.ContainsWarning("already in its pool"));

  BaseVfx* again = pool->GetPoolItem(VfxType::GameHintRocket, nullptr, false);
  ASSERT_EQ(again, vfx);
  // 1.7 s after the first use began, which is past its 1 s release. The second use asked for no
  // automatic release, so the effect must still be taken.
  Tick(1.5f);
  EXPECT_FALSE(again->IsIdle());
}

TEST_F(EffectPool, ReturningAFlyingEffectStopsItsFlight) {
  // The cast holds because the star prefab carries a SimpleCollectVfx.
  auto* star = static_cast<SimpleCollectVfx*>(pool->GetPoolItem(VfxType::DailyLevelCollectStars, nullptr, true));
  star->Show({0, 0, 0}, {10, 0, 0}, nullptr, 0, 0, true);
  Tick(1.0f);
  pool->ReleasePoolItem(star);
  auto* reused = pool->GetPoolItem(VfxType::DailyLevelCollectStars, nullptr, false);
  ASSERT_EQ(reused, star);
  // A position and scale off the old flight's path, so a tween still running from it would show.
  reused->GetTransform().SetPosition({-3, 2, 0});
  reused->GetTransform().SetLocalScale({1, 1, 1});
  // Another 5 s on top of the first one, so both the flight and the 5 s life time of the first use
  // would have ended by now.
  for (int i = 0; i < 10; ++i) Tick(0.5f);
  EXPECT_EQ(reused->GetTransform().Position().x, -3);
  EXPECT_EQ(reused->GetTransform().LocalScale().x, 1);
  EXPECT_FALSE(reused->IsIdle());  // nor did the first use's release take it back
}

TEST_F(EffectPool, ASimpleFlightPopsWaitsAndLandsWithoutAMinimumDuration) {
  auto* star = static_cast<SimpleCollectVfx*>(pool->GetPoolItem(VfxType::DailyLevelCollectStars, nullptr, false));
  kiln::Tween flight = star->Show({0, 0, 0}, {0.22f, 0, 0}, nullptr, 0, 0.2f, false);
  // 0.5 s pop, 0.3 s settle, 0.2 s wait, then 0.22 / 2.2 = 0.1 s of path.
  EXPECT_NEAR(flight.Duration(), 1.1f, 1e-4);
  // 1.2 s in all, just past the 1.1 s flight.
  for (int i = 0; i < 12; ++i) Tick(0.1f);
  EXPECT_NEAR(star->GetTransform().Position().x, 0.22f, 1e-4);
  // Landing hides the sprite although the effect was not given back to the pool.
  EXPECT_FALSE(star->spriteRenderer->Enabled());
}

// Columns: recorded scale, recorded size, current size, expected scale.
struct ScaleCase {
  kiln::Vector3 recorded;
  kiln::Vector2 recordedSize, size;
  kiln::Vector3 expected;
};
class UiScale : public testing_support::EngineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(UiScale, TheRecordedScaleFollowsTheRectangle) {
  const ScaleCase& c = GetParam();
  auto* object = kiln::GameObject::Create("effect");
  // Kept inactive until the fields are set, so the scaler first becomes active with all of them in
  // place.
  object->SetActive(false);
  auto* rect = object->AddComponent<kiln::RectTransform>();
  rect->SetSizeDelta(c.size);
  // A scale that no recorded value would produce, so the first row can tell an untouched scale
  // from a computed one.
  object->GetTransform().SetLocalScale({0.5f, 0.5f, 0.5f});
  auto* scaler = object->AddComponent<VfxUIScaler>();
  scaler->rectTransform = rect;
  scaler->originalScale = c.recorded;
  scaler->originalRectSize = c.recordedSize;
  object->SetActive(true);
  kiln::Vector3 s = object->GetTransform().LocalScale();
  EXPECT_FLOAT_EQ(s.x, c.expected.x);
  EXPECT_FLOAT_EQ(s.y, c.expected.y);
  EXPECT_FLOAT_EQ(s.z, c.expected.z);
}

// Each axis is the recorded scale times current size over recorded size: in the last row x is 2 *
// 50 / 100 = 1 and y is 3 * 100 / 50 = 6. Z becomes 0 whatever was recorded. A recorded scale of
// zero leaves the object's own scale alone.
INSTANTIATE_TEST_SUITE_P(All, UiScale,
                         ::testing::Values(ScaleCase{{0, 0, 0}, {100, 100}, {200, 100}, {0.5f, 0.5f, 0.5f}},
                                           ScaleCase{{1, 1, 1}, {100, 100}, {200, 100}, {2, 1, 0}},
                                           ScaleCase{{2, 3, 1}, {100, 50}, {50, 100}, {1, 6, 0}}));

}  // namespace
