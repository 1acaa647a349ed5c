/*
 * Spawns and returns instances through PoolingExt and checks which object comes back. A pool
 * belongs to one template: spawning takes the most recently returned live instance or, if none
 * waits, makes a new one under the pool's holder object, and returning switches the instance off.
 * Tests compare raw pointers to tell reuse from creation. Scene changes and destroyed objects are
 * covered too, since either can leave a pool with instances it must not hand out.
 */
#include <gtest/gtest.h>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Core/Core.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/PoolingExt.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/TemplatePool.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Pooling {
namespace {

// A small component to serve as a template; Fields passes its value to a visitor under a name.
class Coin : public engine::Behaviour {
 public:
  int value = 1;
  template <class V>
  void Fields(V& v) {
    v("value", value);
  }
};

class TemplatePoolTest : public ::testing::Test {
 protected:
  TemplatePoolTest() {
    world.Service<engine::TypeRegistry>().Component<Coin>("Coin");
    engine::GameObject* root = world.Service<engine::AssetDatabase>().CreateTemplate("coin", "Coin");
    coinTemplate = root->AddComponent<Coin>();
  }

  // Looks the pool up from the template on each call, so coinTemplate must still be alive.
  // Instance throws on a null template.
  TemplatePool<Coin>& Pool() { return TemplatePool<Coin>::Instance(coinTemplate); }

  engine::World world;
  engine::LogCapture log;
  Coin* coinTemplate = nullptr;
};

TEST_F(TemplatePoolTest, EmptyPoolMakesNewInstancesUnderItsHolder) {
  Coin* a = PoolingExt::SpawnPoolable(coinTemplate);
  Coin* b = PoolingExt::SpawnPoolable(coinTemplate);

  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_NE(a, coinTemplate);
  engine::GameObject* holder = Pool().holder();
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->name(), "TemplatePool<Coin>");
  EXPECT_EQ(a->transform()->parent(), holder->transform());
  EXPECT_EQ(b->transform()->parent(), holder->transform());
  // Active in the hierarchy, not merely on itself, so the holder must be active as well.
  EXPECT_TRUE(a->gameObject()->activeInHierarchy());
}

TEST_F(TemplatePoolTest, ReturnedInstancesAreReusedLastInFirstOut) {
  Coin* a = PoolingExt::SpawnPoolable(coinTemplate);
  Coin* b = PoolingExt::SpawnPoolable(coinTemplate);

  PoolingExt::RemovePoolable(coinTemplate, a);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  PoolingExt::RemovePoolable(coinTemplate, b);

  // b went in last and comes out first, then a. The third spawn finds the pool empty and must make
  // a new object.
  EXPECT_EQ(PoolingExt::SpawnPoolable(coinTemplate), b);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  EXPECT_EQ(PoolingExt::SpawnPoolable(coinTemplate), a);
  Coin* c = PoolingExt::SpawnPoolable(coinTemplate);
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
}

TEST_F(TemplatePoolTest, ASecondReturnOfOneInstanceIsIgnoredSoNoTwoCallersShareIt) {
  Coin* a = PoolingExt::SpawnPoolable(coinTemplate);
  PoolingExt::RemovePoolable(coinTemplate, a);
  // The second return is refused with a warning. If it were stored, the pool would hold a twice
  // and the two spawns below would both receive it.
  PoolingExt::RemovePoolable(coinTemplate, a);
  EXPECT_EQ(Pool().pooledCount(), 1);
  EXPECT_TRUE(log.ContainsSubstring(engine::LogType::Warning, "already back in the pool"));

  Coin* first = PoolingExt::SpawnPoolable(coinTemplate);
  Coin* second = PoolingExt::SpawnPoolable(coinTemplate);
  EXPECT_EQ(first, a);
  EXPECT_NE(second, first);
}

TEST_F(TemplatePoolTest, ReusedInstanceStaysWhereTheCallerPutIt) {
  engine::GameObject* shelf = engine::GameObject::Create("Shelf");
  Coin* a = PoolingExt::SpawnPoolable(coinTemplate);
  // The caller moves the instance out of the holder. Neither returning nor spawning it again puts
  // it back, so callers who need a certain parent must set it after a spawn.
  a->transform()->SetParent(shelf->transform(), false);

  PoolingExt::RemovePoolable(coinTemplate, a);
  EXPECT_EQ(PoolingExt::SpawnPoolable(coinTemplate), a);
  EXPECT_EQ(a->transform()->parent(), shelf->transform());
}

TEST_F(TemplatePoolTest, SceneChangeMakesAFreshHolderAndForgetsOldInstances) {
  Coin* a = PoolingExt::SpawnPoolable(coinTemplate);
  // Moved out of the holder, so it survives the scene change in the kept scene.
  engine::GameObject* survivor = a->gameObject();
  survivor->transform()->SetParent(nullptr, true);
  engine::Object::DontDestroyOnLoad(survivor);
  // The waiting instance stays alive through the scene change, so a fresh one below proves that
  // the pool dropped its list, not that the old object was destroyed.
  PoolingExt::RemovePoolable(coinTemplate, a);
  // A Ref turns false once its object is destroyed, which makes it fit to test after the change,
  // when a raw pointer would dangle.
  const engine::Ref<engine::GameObject> oldHolder(Pool().holder());

  world.ReplaceScenes("Level2", 2);
  EXPECT_FALSE(oldHolder);

  Coin* fresh = PoolingExt::SpawnPoolable(coinTemplate);
  EXPECT_NE(fresh, a);
  ASSERT_NE(Pool().holder(), nullptr);
  EXPECT_EQ(fresh->transform()->parent(), Pool().holder()->transform());
  // The replacement holder lives in the new active scene, so it will go away with that scene in
  // turn.
  EXPECT_EQ(Pool().holder()->scene(), world.activeScene());
}

TEST_F(TemplatePoolTest, DestroyedWaitingInstanceIsSkipped) {
  Coin* a = PoolingExt::SpawnPoolable(coinTemplate);
  Coin* b = PoolingExt::SpawnPoolable(coinTemplate);
  PoolingExt::RemovePoolable(coinTemplate, a);
  PoolingExt::RemovePoolable(coinTemplate, b);
  // b is next in line, having been returned last. The spawn has to pass over it and go on to a
  // instead of giving up or making a new object.
  engine::Object::DestroyImmediate(b->gameObject());

  EXPECT_EQ(PoolingExt::SpawnPoolable(coinTemplate), a);
}

// Pools are told apart by template, not by component type: both templates here carry a Coin, yet a
// returned coin is not offered to a caller asking for a gem.
TEST_F(TemplatePoolTest, EachTemplateHasItsOwnPool) {
  Coin* other = world.Service<engine::AssetDatabase>().CreateTemplate("gem", "Gem")->AddComponent<Coin>();
  Coin* coin = PoolingExt::SpawnPoolable(coinTemplate);
  PoolingExt::RemovePoolable(coinTemplate, coin);

  Coin* gem = PoolingExt::SpawnPoolable(other);
  EXPECT_NE(gem, coin);
  EXPECT_EQ(gem->name(), "Gem");
  EXPECT_EQ(&TemplatePool<Coin>::Instance(coinTemplate), &Pool());
  EXPECT_NE(&TemplatePool<Coin>::Instance(other), &Pool());
}

TEST_F(TemplatePoolTest, PoolsOfWholeObjectsWorkTheSameWay) {
  engine::GameObject* rock = world.Service<engine::AssetDatabase>().CreateTemplate("rock", "Rock");
  engine::GameObject* a = PoolingExt::SpawnPoolable(rock);
  PoolingExt::RemovePoolable(rock, a);
  EXPECT_EQ(PoolingExt::SpawnPoolable(rock), a);
  // The holder is named after the template object, Rock, not after the pooled C++ type, which is
  // GameObject here.
  EXPECT_EQ(TemplatePool<engine::GameObject>::Instance(rock).holder()->name(), "TemplatePool<Rock>");
}

TEST_F(TemplatePoolTest, MissingTemplatesAreReported) {
  EXPECT_EQ(PoolingExt::SpawnPoolable<Coin>(nullptr), nullptr);
  EXPECT_TRUE(log.ContainsSubstring(engine::LogType::Error, "PoolingExt.SpawnPoolable<Coin>: the template is missing"));
  // Asking for a pool without a template throws, whereas SpawnPoolable above logs an error and
  // returns null.
  EXPECT_THROW(TemplatePool<Coin>::Instance(nullptr), engine::EngineError);

  // The pool is fetched while the template still exists, because Pool() would go through
  // coinTemplate, which dangles after the next line.
  TemplatePool<Coin>& pool = Pool();
  engine::Object::DestroyImmediate(coinTemplate->gameObject());
  EXPECT_EQ(pool.Spawn(), nullptr);
  EXPECT_TRUE(log.ContainsSubstring(engine::LogType::Error, "the template was destroyed"));
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::ZorrelCore::Pooling
