/*
 * Flies item icons from a start point to an end point and checks how many appear, when they land
 * and whom they tell. SetUp loads a scene whose VfxPool holds one icon prefab built in code; the
 * manager's Show then launches icons as Tick moves time. One form of Show takes the end point and
 * callbacks, the other looks up a CollectItemVfxAnchor for the item and tells that anchor's
 * target. The final test drives a single CollectItemsVfx directly, with no pool or anchor.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "foundation/effects/VfxPool.h"
#include "shell/effects/collect/CollectItemVfxAnchor.h"
#include "shell/effects/collect/CollectItemsVfx.h"
#include "shell/effects/collect/CollectItemsVfxManager.h"
#include "shell/effects/collect/itemstype/CollectPlayerItemsVfx.h"
#include "support/EngineFixture.h"

using Corvane::Models::PlayerItem;
using Corvane::Views::VFX::VfxPool;
using Corvane::Views::VFX::VfxType;
using namespace Corvane::Views::VFX::Common::CollectItems;
using ItemsType::CollectPlayerItemsVfx;

namespace {

// Counts how often icons reached it.
class CountingTarget : public kiln::Component, public ICollectItemVfxTarget {
 public:
  int collected = 0;
  void OnItemCollected() override { ++collected; }
};

class CollectFlights : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    auto* icon = &engine.Prefabs().Register("Vfx/CollectItems", [](kiln::GameObject& root) {
      auto* vfx = root.AddComponent<CollectPlayerItemsVfx>();
      vfx->lifeTime = 5;
      auto* view = kiln::GameObject::Create("icon", &root.GetTransform());
      vfx->itemView = &view->GetTransform();
      vfx->itemIconImage = view->AddComponent<kiln::SpriteRenderer>();
      vfx->coinIconImage = kiln::GameObject::Create("coin", &view->GetTransform())->AddComponent<kiln::SpriteRenderer>();
      vfx->flyFinishEffects = &kiln::GameObject::Create("arrival", &root.GetTransform())->GetTransform();
    });
    engine.Scenes().Register("Flights", [=](kiln::Scene& s) {
      s.CreateObject("pool")->AddComponent<VfxPool>()->vfxPoolItems = {icon};
    });
    engine.Scenes().LoadScene("Flights", kiln::LoadSceneMode::Additive);
  }

  CollectItemVfxAnchor* Anchor(const std::string& name, kiln::Vector3 at, int priority, CountingTarget** target) {
    auto* object = kiln::GameObject::Create(name);
    // The object stays inactive until items, priority and target are set, so the anchor is
    // complete when activation brings it into play.
    object->SetActive(false);
    object->GetTransform().SetPosition(at);
    auto* anchor = object->AddComponent<CollectItemVfxAnchor>();
    anchor->items = {PlayerItem::Coins};
    anchor->priority = priority;
    *target = object->AddComponent<CountingTarget>();
    anchor->collectItemVfxTarget = *target;
    object->SetActive(true);
    return anchor;
  }

  static size_t ActiveIcons() { return kiln::FindObjectsOfType<CollectPlayerItemsVfx>().size(); }
  static CollectItemsVfxManager& Manager() { return CollectItemsVfxManager::Instance(); }
};

TEST_F(CollectFlights, TwelveCoinsFlyAsFiveStaggeredIconsAndTheFirstLandingTellsTheTarget) {
  int first = 0, every = 0;
  Manager().Show<PlayerItem>(
      PlayerItem::Coins, {0, 0, 0}, {0.1f, 0, 0}, 12, VfxType::CollectItems, [&] { ++first; }, true, false,
      [&] { ++every; });
  std::vector<size_t> shown;
  for (int i = 0; i < 5; ++i) {
    // Icons start 0.1 s apart. Sampling at 0.05 s, 0.15 s and on to 0.45 s falls halfway between
    // two starts, so each sample sees one icon more.
    Tick(i == 0 ? 0.05f : 0.1f);
    shown.push_back(ActiveIcons());
  }
  EXPECT_EQ(shown, (std::vector<size_t>{1, 2, 3, 4, 5}));
  Tick(0.5f);  // 0.95 s: the first icon landed at 0.7 s, the fourth at 1.0 s not yet
  EXPECT_EQ(first, 1);
  // Landings keep the same spacing: those at 0.7, 0.8 and 0.9 s are past, those at 1.0 and 1.1 s
  // still to come. By 1.45 s all five have landed, yet the first-landing callback has run just
  // once.
  EXPECT_EQ(every, 3);
  Tick(0.5f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(every, 5);
}

TEST_F(CollectFlights, AnUncappedFlightFliesOneIconPerUnit) {
  int every = 0;
  // The first flag is the cap: false turns seven units into seven icons, where true made five out
  // of twelve above.
  Manager().Show<PlayerItem>(PlayerItem::Coins, {0, 0, 0}, {1, 0, 0}, 7, VfxType::CollectItems, nullptr, false, false,
                             [&] { ++every; });
  for (int i = 0; i < 30; ++i) Tick(0.1f);
  EXPECT_EQ(every, 7);
}

TEST_F(CollectFlights, AFlightOfNothingIsEmptyAndTellsNoTarget) {
  CountingTarget* target = nullptr;
  // A fitting anchor is in place, so a count of zero comes from the zero amount and not from a
  // failed lookup.
  Anchor("counter", {1, 1, 0}, 0, &target);
  kiln::Tween flight = Manager().Show(PlayerItem::Coins, {0, 0, 0}, 0, VfxType::CollectItems, false, false);
  EXPECT_EQ(flight.Duration(), 0);
  Frames(3);
  EXPECT_EQ(ActiveIcons(), 0u);
  EXPECT_EQ(target->collected, 0);
}

TEST_F(CollectFlights, TheFirstRegisteredOfEqualAnchorsReceivesTheIconsOnce) {
  CountingTarget *a = nullptr, *b = nullptr, *far = nullptr;
  // The lower priority number wins. The anchor with priority 5 is registered first, so
  // registration order is seen to matter only between the two with priority 1.
  Anchor("worse", {3, 0, 0}, 5, &far);
  auto* chosen = Anchor("first", {1, 0, 0}, 1, &a);
  Anchor("second", {2, 0, 0}, 1, &b);
  EXPECT_EQ(Manager().FindVfxAnchor(PlayerItem::Coins), chosen);
  Manager().Show(PlayerItem::Coins, {0, 0, 0}, 3, VfxType::CollectItems, false, false);
  for (int i = 0; i < 30; ++i) Tick(0.1f);
  // Three icons land, but the target is told once per flight and not once per icon.
  EXPECT_EQ(a->collected, 1);
  EXPECT_EQ(b->collected, 0);
  EXPECT_EQ(far->collected, 0);
}

TEST_F(CollectFlights, WithoutAnAnchorTheIconsFlyToTheOrigin) {
  EXPECT_EQ(Manager().FindVfxAnchor(PlayerItem::Wand), nullptr);
  Manager().Show(PlayerItem::Wand, {2, 2, 0}, 1, VfxType::CollectItems, false, true);
  Tick(0.05f);
  auto icons = kiln::FindObjectsOfType<CollectPlayerItemsVfx>();
  ASSERT_EQ(icons.size(), 1u);
  kiln::Ref<CollectPlayerItemsVfx> icon = icons.front();
  for (int i = 0; i < 12; ++i) Tick(0.1f);
  // The start was (2, 2, 0), so zero here means the icon travelled the whole way.
  EXPECT_NEAR(icon->GetTransform().Position().x, 0, 1e-4);
  EXPECT_NEAR(icon->GetTransform().Position().y, 0, 1e-4);
}

TEST_F(CollectFlights, TheArrivalEffectAndIconSwitchOffWhenTheFlightEnds) {
  kiln::Tween flight = Manager().Show(PlayerItem::Wand, {2, 2, 0}, 1, VfxType::CollectItems, false, true);
  Tick(0.05f);
  auto icons = kiln::FindObjectsOfType<CollectPlayerItemsVfx>();
  ASSERT_EQ(icons.size(), 1u);
  kiln::Ref<CollectPlayerItemsVfx> icon = icons.front();
  // Landed, the arrival effect plays out its time.
  while (!icon->flyFinishEffects->GetGameObject().ActiveSelf() && flight.IsActive()) Tick(0.05f);
  // The loop above also stops when the flight ends; a flight still active proves that it stopped
  // because the arrival effect came on.
  ASSERT_TRUE(flight.IsActive());
  // The flight's normal end is its kill: the effect and the icon are switched off.
  while (flight.IsActive()) Tick(0.05f);
  ASSERT_TRUE(icon);
  EXPECT_FALSE(icon->flyFinishEffects->GetGameObject().ActiveSelf());
  EXPECT_FALSE(icon->itemView->GetGameObject().ActiveSelf());
}

TEST_F(CollectFlights, AnAnchorThatWasDisabledIsNoTarget) {
  CountingTarget* target = nullptr;
  auto* anchor = Anchor("counter", {1, 1, 0}, 0, &target);
  anchor->GetGameObject().SetActive(false);
  EXPECT_EQ(Manager().FindVfxAnchor(PlayerItem::Coins), nullptr);
}

TEST_F(CollectFlights, TheSingleIconFlightHasNoMinimumDurationAndEndsOnItsArrival) {
  auto* object = kiln::GameObject::Create("single");
  auto* vfx = object->AddComponent<CollectItemsVfx>();
  vfx->itemView = &kiln::GameObject::Create("icon", &object->GetTransform())->GetTransform();
  vfx->flyFinishEffects = &kiln::GameObject::Create("arrival", &object->GetTransform())->GetTransform();
  // No pool hands out this object, so the pool's initialisation call is made by hand before Show.
  vfx->InitializePoolItem();
  kiln::Tween flight = vfx->Show(PlayerItem::Coins, {0, 0, 0}, {0.22f, 0, 0}, 0);
  // 0.22 units in 0.1 s is 2.2 units per second, far quicker than the pooled flight above, whose
  // icon takes 0.7 s to cover 0.1 units.
  EXPECT_NEAR(flight.Duration(), 0.1f, 1e-4);
  Tick(0.2f);
  EXPECT_NEAR(object->GetTransform().Position().x, 0.22f, 1e-4);
  EXPECT_TRUE(vfx->flyFinishEffects->GetGameObject().ActiveSelf());
  EXPECT_FALSE(vfx->itemView->GetGameObject().ActiveSelf());
}

}  // namespace
