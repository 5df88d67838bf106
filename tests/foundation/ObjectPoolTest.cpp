/*
 * Checks a pool that keeps idle game objects by key, fills itself in batches through the loading
 * job list, and hands items out and takes them back. Template registers a prefab with the wanted
 * item settings, and MakePool loads a scene holding a pool that uses those prefabs. Tests then
 * either step frames to watch the filling or drain the list first. Item counts its hook calls, so
 * a test can tell which steps the pool ran.
 */
#include <gtest/gtest.h>

#include "foundation/BaseGameObjectPool.h"
#include "support/EngineFixture.h"

using Corvane::Models::Pool::BaseGameObjectPool;
using Corvane::Models::Pool::BasePoolItem;
using Corvane::Models::Pool::PoolKey;
using Corvane::Utils::Jobs::JobListsNames;
using Corvane::Utils::Jobs::JobManager;

namespace {

// Unknown has no template in these tests and serves as the key the pool cannot find.
enum class Kind { Spark = 0, Banner = 1, Unknown = 9 };

// Item whose answers to the pool are plain fields, set by the prefab builder for each new object.
// The counters record how often each hook ran on this one object.
class Item : public BasePoolItem {
 public:
  Kind kind = Kind::Spark;
  bool single = false;
  bool activateOnInit = false;
  int initialized = 0, released = 0, awakened = 0;

  PoolKey GetKey() const override { return kind; }
  bool IsSingleInstance() const override { return single; }
  bool NeedActivateOnInit() const override { return activateOnInit; }
  void OnInitializePoolItem() override { ++initialized; }
  void OnReleasePoolItem() override { ++released; }

 protected:
  void Awake() override { ++awakened; }
};

// Takes its templates and batch size from public fields, which must be set before the pool's
// creation step reads them through the two overrides.
class TestPool : public BaseGameObjectPool<Item, TestPool> {
 public:
  std::vector<kiln::Prefab*> templates;
  int batch = 5;

 protected:
  std::vector<kiln::Prefab*> poolItems() const override { return templates; }
  int CreateCount() const override { return batch; }
};

class ObjectPools : public testing_support::EngineTest {
 protected:

  kiln::Prefab* Template(const std::string& path, Kind kind, int size, bool single = false, bool activate = false) {
    // The builder captures its settings by copy because it runs later, whenever the prefab is
    // instantiated, when the arguments of Template are gone.
    return &engine.Prefabs().Register(path, [=](kiln::GameObject& root) {
      auto* item = root.AddComponent<Item>();
      item->kind = kind;
      item->initPoolSize = size;
      item->single = single;
      item->activateOnInit = activate;
    });
  }

  // Builds the pool as a scene object, so its templates are in place before its creation step.
  TestPool* MakePool(std::vector<kiln::Prefab*> templates, int batch = 5) {
    // The builder holds its own copies of the template list and batch size, so it does not depend
    // on this call's arguments.
    engine.Scenes().Register("Pools", [=](kiln::Scene& s) {
      auto* pool = s.CreateObject("pool")->AddComponent<TestPool>();
      pool->templates = templates;
      pool->batch = batch;
    });
    engine.Scenes().LoadScene("Pools", kiln::LoadSceneMode::Additive);
    return TestPool::Instance();
  }

  // Runs the loading list empty and counts the frames it took.
  int DrainLoadingList() {
    bool empty = false;
    int frames = 0;
    // The callback writes to a local variable, so the loop below keeps this function alive while
    // it waits for the list to end.
    JobManager::Instance()->SubscribeToEndOneCall([&](const std::string&) { empty = true; },
                                                  JobListsNames::kLoadingGameScene);
    // The limit of 100 frames ends the wait if the list does not report its end.
    while (!empty && frames < 100) {
      Frames(1);
      ++frames;
    }
    return frames;
  }
};

// Columns: template size, batch size, expected batches on the loading list.
struct PrefillCase {
  int size, batch;
  std::vector<size_t> idleAfterEachFrame;
};

// GoogleTest calls this to describe a case in failure messages, in place of a raw byte dump.
void PrintTo(const PrefillCase& c, std::ostream* os) { *os << "size " << c.size << ", batch " << c.batch; }

class PrefillBatches : public ObjectPools, public ::testing::WithParamInterface<PrefillCase> {};

TEST_P(PrefillBatches, FillOneBatchPerJobOnTheLoadingList) {
  const auto& c = GetParam();
  TestPool* pool = MakePool({Template("Pool/Spark", Kind::Spark, c.size)}, c.batch);
  // The first sample is taken before any frame is stepped here, when the first batch is already
  // in. With size 12 and batch 5 it reads 5, and the next frames give 10 and 12.
  std::vector<size_t> seen{pool->IdleCount(Kind::Spark)};
  // Starts at 1 because sample 0 is already taken. The repeated last number in a case shows that
  // the count stops growing once the template size is reached.
  for (size_t i = 1; i < c.idleAfterEachFrame.size(); ++i) {
    Frames(1);
    seen.push_back(pool->IdleCount(Kind::Spark));
  }
  EXPECT_EQ(seen, c.idleAfterEachFrame);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PrefillBatches,
                         ::testing::Values(PrefillCase{12, 5, {5, 10, 12, 12}},  // 5, 5 and 2
                                           PrefillCase{5, 5, {5, 5}},            // one job of 5
                                           PrefillCase{0, 5, {0, 0}},            // none
                                           PrefillCase{7, 0, {7, 7}}),           // batch 0: one job of all
                         [](const auto& info) {
                           // Test names must be unique and free of punctuation, hence a form such
                           // as size12batch5. Two cases with the same size and batch would clash.
                           return "size" + std::to_string(info.param.size) + "batch" + std::to_string(info.param.batch);
                         });

TEST_F(ObjectPools, HandsOutTheItemReleasedLast) {
  TestPool* pool = MakePool({Template("Pool/Spark", Kind::Spark, 2)});
  DrainLoadingList();
  Item* a = pool->GetPoolItem(Kind::Spark);
  Item* b = pool->GetPoolItem(Kind::Spark);
  ASSERT_TRUE(a && b && a != b);
  EXPECT_TRUE(a->GetGameObject().ActiveSelf());
  EXPECT_EQ(a->initialized, 1);
  pool->ReleasePoolItem(a);
  pool->ReleasePoolItem(b);
  EXPECT_FALSE(b->GetGameObject().ActiveSelf());
  EXPECT_EQ(b->released, 1);
  // Idle items form a stack: b went back after a, so b comes out first.
  EXPECT_EQ(pool->GetPoolItem(Kind::Spark), b);
}

TEST_F(ObjectPools, EmptyListCreatesAtOnceInactiveThenActivatesOnHandOut) {
  TestPool* pool = MakePool({Template("Pool/Banner", Kind::Banner, 0, false, /*activate=*/true)});
  auto* parent = kiln::GameObject::Create("parent");
  // Nothing was prefilled, so the item is made within this call and placed under the given parent.
  Item* item = pool->GetPoolItem(Kind::Banner, &parent->GetTransform());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->awakened, 1);  // created inactive: Awake only with the hand-out
  EXPECT_EQ(item->GetGameObject().Parent(), parent);
}

TEST_F(ObjectPools, ActivatedPrefillRunsCreationStepsWhileLoading) {
  TestPool* pool = MakePool({Template("Pool/Banner", Kind::Banner, 1, false, /*activate=*/true)});
  DrainLoadingList();
  Item* item = pool->GetPoolItem(Kind::Banner);
  EXPECT_EQ(item->awakened, 1);
  // Being activated during loading does not count as a hand-out: the hook has run once, for the
  // one request.
  EXPECT_EQ(item->initialized, 1);
}

TEST_F(ObjectPools, UnknownKeysGiveNothingAndCallNoHook) {
  TestPool* pool = MakePool({Template("Pool/Spark", Kind::Spark, 1)});
  EXPECT_EQ(pool->GetPoolItem(Kind::Unknown), nullptr);
  auto* stray = kiln::GameObject::Create("stray")->AddComponent<Item>();
  stray->kind = Kind::Unknown;
  pool->ReleasePoolItem(stray);
  // A key without a list leaves the object as it was: still active, and without its release hook
  // called.
  EXPECT_EQ(stray->released, 0);
  EXPECT_TRUE(stray->GetGameObject().ActiveSelf());
}

TEST_F(ObjectPools, ReleasingAnIdleItemTwiceIsIgnored) {
  TestPool* pool = MakePool({Template("Pool/Spark", Kind::Spark, 0)});
  Item* a = pool->GetPoolItem(Kind::Spark);
  pool->ReleasePoolItem(a);
  pool->ReleasePoolItem(a);
  EXPECT_TRUE(log.ContainsWarning("already in its pool"));
  EXPECT_EQ(a->released, 1);
  EXPECT_EQ(pool->IdleCount(Kind::Spark), 1u);
  Item* first = pool->GetPoolItem(Kind::Spark);
  Item* second = pool->GetPoolItem(Kind::Spark);
  // With one idle entry, the first request takes it and the second has to create another. Had the
  // double release stored the item twice, two callers would share one object.
  EXPECT_NE(first, second);
}

TEST_F(ObjectPools, SingleInstanceServesEveryCaller) {
  TestPool* pool = MakePool({Template("Pool/Banner", Kind::Banner, 1, /*single=*/true)});
  DrainLoadingList();
  Item* a = pool->GetPoolItem(Kind::Banner);
  Item* b = pool->GetPoolItem(Kind::Banner);
  EXPECT_EQ(a, b);
  // The same object is returned both times, yet its hook runs for each request, so it has to cope
  // with repeated initialization.
  EXPECT_EQ(a->initialized, 2);
  pool->ReleasePoolItem(a);
  EXPECT_EQ(a->released, 1);
  EXPECT_TRUE(a->GetGameObject().ActiveSelf());  // a single instance stays out
}

}  // namespace
