/*
 * Gives scene tests a ready world and a way to step time. The makers share one pattern: create an
 * object, switch it off, add components and fill their serialized fields, then switch it on so
 * that start-up code sees the finished wiring. Objects belong to the world, so a test that expects
 * one to be destroyed should hold a Ref rather than the returned pointer. Tweens and pending
 * destruction move on when Tick is called.
 */
#pragma once
// A world with the game's types registered, and makers of the enemies, items, pickups and templates
// that the scene-wide operations walk over.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Engine/Content/Content.h"
#include "Engine/Core/Core.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/AnimatorController.h"
#include "Scripts/Attacks/Visitors/UnitAttackVisitor.h"
#include "Scripts/Core/Components/VisibleStatusCallbacks.h"
#include "Scripts/HitMessages/HitMessage.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Markers/DirectionArrow.h"
#include "Scripts/Pickups/Pickup.h"
#include "Scripts/RegisterScriptTypes.h"
#include "Scripts/UI/UiEnemyHealthDisplay.h"
#include "Scripts/Units/Base/Configs/UnitConfig.h"
#include "Scripts/Units/Base/UnitViewManager.h"
#include "Scripts/Units/Enemies/EnemyAnimator.h"
#include "Scripts/Units/Enemies/Impacts/EnemyImpactsManager.h"
#include "Scripts/Units/EnemyDirectionArrowVisible.h"
#include "Scripts/Units/EnemyUnit.h"

namespace Scripts::Extensions::testing {

class SceneFixture : public ::testing::Test {
 protected:
  // Types are registered in the base constructor, so derived fixtures can already use the makers
  // in their own constructors.
  SceneFixture() {
    RegisterScriptTypes(world.Service<engine::TypeRegistry>());
    templates = world.CreateHiddenScene("Templates");
  }

  // Rounds to the nearest whole frame, because a float quotient such as 0.35 / 0.05 may land just
  // under 7 and truncation would lose a frame.
  void Tick(float seconds, float dt = 0.05f) {
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) world.Tick(dt);
  }

  // Fields are set while the object is inactive, so that Awake sees them as a loaded scene would.
  Units::EnemyUnit* MakeEnemy(const std::string& name, bool initialize = true) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    auto* enemy = go->AddComponent<Units::EnemyUnit>();
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    EXPECT_TRUE(engine::SetFieldRef(*enemy, "_navigationAgent", agent).Ok());
    go->SetActive(true);
    // Initialize is what enters the enemy in the live registry; pass false for an enemy that
    // exists but is not counted.
    if (initialize) enemy->Initialize();
    return enemy;
  }

  // An item counts as loose for the hide and show operations when both flags are true; one flag
  // alone is not enough.
  Idler::IdlerItem* MakeItem(const std::string& name, bool animate, bool destroyable) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    // A size other than 1 lets tests tell a return to the item's regular scale from a plain reset
    // to one.
    go->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    auto* item = go->AddComponent<Idler::IdlerItem>();
    auto* collider = go->AddComponent<engine::SphereCollider>();
    engine::Transform* view = engine::GameObject::Create("View", go->transform())->transform();
    EXPECT_TRUE(engine::SetFieldRef(*item, "_collider", collider).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*item, "_view", view).Ok());
    go->SetActive(true);
    item->SetAnimate(animate);
    item->SetCanBeDestroyedAutomatically(destroyable);
    return item;
  }

  template <class Result>
  Pickups::Pickup* MakePickup(const std::string& name) {
    // The asset is stored under the pickup's name plus " result", so give pickups in one test
    // different names.
    Result* result = world.Service<engine::AssetDatabase>()
                         .Add(name + " result", std::make_unique<Result>())
                         .Get();
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    auto* pickup = go->AddComponent<Pickups::Pickup>();
    go->AddComponent<engine::SphereCollider>();
    EXPECT_TRUE(engine::SetFieldRef(*pickup, "_result", result).Ok());
    go->SetActive(true);
    return pickup;
  }

  // A stealing-arrow template: the arrow object with its graphic as a child.
  Markers::DirectionArrow* MakeArrowTemplate() {
    engine::GameObject* go = engine::GameObject::CreateInScene("Stealing Arrow", templates);
    auto* arrow = go->AddComponent<Markers::DirectionArrow>();
    engine::GameObject* graphic = engine::GameObject::Create("Graphic", go->transform());
    // The size a shown arrow is expected to grow to, again chosen to differ from 1.
    graphic->transform()->SetLocalScale({1.5f, 1.5f, 1.5f});
    EXPECT_TRUE(engine::SetFieldRef(*arrow, "_arrowTransform", graphic->transform()).Ok());
    return arrow;
  }

  // Filled by the callbacks that derived fixtures subscribe. It is declared before the world and
  // so destroyed after it, which keeps it valid for a callback raised during the world's teardown.
  std::vector<int> counts;
  engine::World world{5};
  engine::Scene* templates = nullptr;
};

}  // namespace Scripts::Extensions::testing
