/*
 * Drives a three-stage source through hits, regrowth and out-of-range hit counts, and checks the
 * per-resource lists of a sources container. The fixture adds the components to an inactive
 * object, fills their fields through the field setters, activates the object and starts it at hit
 * count 0. Tests then strike the source or set its count, advance time with Tick, and read the
 * result from the active stage child, the loose items and the wear-out counter.
 */
#include "Scripts/Sources/Source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Engine/Physics/SphereCollider.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Minions/Minion.h"
#include "Scripts/Sources/SourcesContainer.h"
#include "tests/Scripts/Extensions/UnitExtensionsTestSupport.h"
#include "Scripts/Units/Base/Unit.h"
#include "Scripts/Units/Tools/Tool.h"

namespace Scripts::Sources {
namespace {

using Money::ResourceType;

// A tree of three stages (intact, chopped, stump) dropping 2, then 3 wood.
class SourceTest : public Extensions::testing::SceneFixture {
 protected:
  SourceTest() {
    // The shipped wood item drops.
    world.Service<engine::AssetDatabase>().SetRoot(ZORREL_CONTENT_DIR);

    engine::GameObject* go = engine::GameObject::Create("Tree");
    // Inactive until the stages, collider and resource type are set, so activation finds the
    // source complete.
    go->SetActive(false);
    source = go->AddComponent<Source>();
    collider = go->AddComponent<engine::SphereCollider>();
    std::vector<engine::Object*> stages;
    // The values are item counts per stage. The first stage gets no drop data, reaching the second
    // drops 2 and reaching the third drops 3 more, so a full run leaves 5 items.
    for (int drops : {0, 2, 3}) {
      auto* stage = engine::GameObject::Create("Stage", go->transform())->AddComponent<SourceView>();
      if (drops) {
        const std::string json = R"([{"_idlerItemTemplate":{"template":"template.item.wood"},"_count":)" +
                                 std::to_string(drops) + "}]";
        EXPECT_TRUE(engine::SetField(*stage, "_dropDatas", json).Ok());
      }
      stages.push_back(stage);
    }
    EXPECT_TRUE(engine::SetFieldRefs(*source, "_sourceViews", stages).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*source, "_collider", collider).Ok());
    EXPECT_TRUE(engine::SetField(*source, "_resourceType", "1").Ok());
    go->SetActive(true);
    source->SetHitCount(0);
    // The handler captures this, so the connection is kept as a member: C++ destroys it before the
    // SceneFixture base.
    wornOut = source->WearOut.Subscribe([this] { ++wearOuts; });
  }

  // Filters the static item list down to references that still resolve and items whose Animate()
  // is true; the tests take these as the dropped ones.
  std::vector<Idler::IdlerItem*> Loose() const {
    std::vector<Idler::IdlerItem*> items;
    for (const engine::Ref<Idler::IdlerItem>& ref : Idler::IdlerItem::AllItems())
      if (Idler::IdlerItem* item = ref.Get(); item && item->Animate()) items.push_back(item);
    return items;
  }
  // Gives the index of the first stage that is itself active, or -1 if there is none. Inactive
  // children have to be included (the true argument), or the index would no longer match the stage
  // number.
  int ActiveStage() const {
    const std::vector<SourceView*> stages = source->gameObject()->GetComponentsInChildren<SourceView>(true);
    for (size_t i = 0; i < stages.size(); ++i)
      if (stages[i]->gameObject()->activeSelf()) return static_cast<int>(i);
    return -1;
  }

  Source* source = nullptr;
  engine::SphereCollider* collider = nullptr;
  engine::ScopedConnection wornOut;
  int wearOuts = 0;
};

TEST_F(SourceTest, EachHitMovesOneStageOnAndDropsItsItemsUntilTheStumpOnlyBounces) {
  source->HitAsPlayer();
  EXPECT_EQ(source->HitCount(), 1);
  EXPECT_EQ(ActiveStage(), 1);
  EXPECT_EQ(Loose().size(), 2u);
  EXPECT_TRUE(source->CanHit());
  EXPECT_TRUE(collider->enabled());

  source->HitAsPlayer();
  EXPECT_EQ(ActiveStage(), 2);
  EXPECT_EQ(Loose().size(), 5u);
  EXPECT_FALSE(source->CanHit());
  EXPECT_FALSE(collider->enabled());
  EXPECT_EQ(wearOuts, 1);

  // The source is already worn out: a further strike leaves the count at 2, drops nothing and does
  // not raise WearOut again.
  source->HitAsPlayer();
  EXPECT_EQ(source->HitCount(), 2);
  EXPECT_EQ(Loose().size(), 5u);
  EXPECT_EQ(wearOuts, 1);

  // The hero's drops land loose (collider on once the jump ends) and expire if left.
  Tick(0.6f);
  for (Idler::IdlerItem* item : Loose()) {
    EXPECT_TRUE(item->CanBeDestroyedAutomatically());
    EXPECT_TRUE(item->Collider()->enabled());
    const engine::Vector3 offset = item->transform()->position() - source->transform()->position();
    EXPECT_LE(std::hypot(offset.x, offset.z), 2.0f + 1e-4f) << "scattered at most the offset multiplier";
  }
}

TEST_F(SourceTest, AWornOutSourceRegrowsAfterTenSecondsUnlessRegrowthIsOff) {
  source->HitAsPlayer();
  source->HitAsPlayer();
  // The two ticks add up to 10.05 seconds, so regrowth has to fall between the checks at 9.9 and
  // 10.05.
  Tick(9.9f);
  EXPECT_FALSE(source->CanHit());
  Tick(0.15f);
  EXPECT_TRUE(source->CanHit());
  EXPECT_EQ(source->HitCount(), 0);
  EXPECT_EQ(ActiveStage(), 0);
  EXPECT_TRUE(collider->enabled());

  source->HitAsPlayer();
  source->HitAsPlayer();
  source->SetCanRegenerate(false);
  Tick(20);
  EXPECT_FALSE(source->CanHit());
  // With the timer still at 0 after 20 seconds, switching regrowth back on means a full ten-second
  // wait, not an instant return.
  EXPECT_EQ(source->RegenerationTimer(), 0) << "the timer stands still";
  source->SetCanRegenerate(true);
  Tick(10.05f);
  EXPECT_TRUE(source->CanHit());
}

TEST_F(SourceTest, AHitCountBeyondTheStagesStaysOnTheLastAndAWorkersDropsNeverExpire) {
  // The count is clamped to the stage indices 0 to 2: 99 becomes 2 and -3 becomes 0.
  source->SetHitCount(99);
  EXPECT_EQ(source->HitCount(), 2);
  EXPECT_FALSE(source->CanHit());
  source->SetHitCount(-3);
  EXPECT_EQ(source->HitCount(), 0);

  auto* worker = engine::GameObject::Create("Worker")->AddComponent<Minions::Minion>();
  // From count 0 this strike drops 2 items. Exactly 2 loose items also shows that the jump to the
  // last stage through SetHitCount dropped nothing.
  source->HitAsMinion(worker);
  ASSERT_EQ(Loose().size(), 2u);
  for (Idler::IdlerItem* item : Loose()) EXPECT_FALSE(item->CanBeDestroyedAutomatically());
}

TEST(SourcesContainerTest, PerResourceListsRefuseCrystalsAndValuesOutsideTheTypes) {
  engine::World world;
  auto* container = engine::GameObject::Create("Sources")->AddComponent<SourcesContainer>();
  EXPECT_TRUE(container->GetSources(ResourceType::Wood).empty());
  EXPECT_THROW(container->GetSources(ResourceType::Crystals), engine::EngineError);
  // Caught by hand because the message has to be checked too; it must name the argument.
  // ADD_FAILURE covers the case where the call returns normally.
  try {
    container->GetSources(static_cast<ResourceType>(7));
    ADD_FAILURE() << "no error";
  } catch (const engine::ArgumentOutOfRangeException& e) {
    EXPECT_NE(std::string(e.what()).find("resourceType"), std::string::npos);
  }
}

}  // namespace
}  // namespace Scripts::Sources
