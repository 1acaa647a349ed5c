#pragma once
// The level flow's hero given a view that holds a weapon point, a one-by-two carried stack, and a
// helper to attach his scene components before the game scope is built.
#include <memory>
#include <string>

#include "Scripts/Idler/IdlerInventoryConfig.h"
#include "Scripts/Units/Base/UnitView.h"
#include "Scripts/Units/Base/UnitViewManager.h"
#include "tests/Scripts/Levels/LevelFlowFixture.h"

namespace Scripts::Units::Player::Testing {

class HeroFlowTest : public Levels::Testing::LevelFlowTest {
 protected:
  HeroFlowTest() {
    auto* views = hero->gameObject()->AddComponent<Base::UnitViewManager>();
    engine::GameObject* model = engine::GameObject::Create("View", hero->transform());
    model->AddComponent<Base::UnitView>();
    engine::GameObject::Create("Hand", model->transform())->AddComponent<Weapons::WeaponPoint>();
    EXPECT_TRUE(engine::SetFieldRef(*hero, "_viewManager", views).Ok());
    views->Init();

    auto* stack = world.Service<engine::AssetDatabase>().Add("stack.two", std::make_unique<Idler::IdlerInventoryConfig>()).Get();
    EXPECT_TRUE(engine::SetField(*stack, "_maxHeight", "2").Ok());
    EXPECT_TRUE(engine::SetField(*stack, "_maxWidth", "1").Ok());
    hero->Inventory().Setup(stackPoint, stack, [] { return engine::Vector3::zero; }, [] { return 0.0f; });
  }

  // An inactive child of the hero with the component, its hero set; activate it once set up.
  template <class T>
  T* AddToHero(const std::string& name, engine::GameObject*& object) {
    object = engine::GameObject::Create(name, hero->transform());
    object->SetActive(false);
    T* component = object->AddComponent<T>();
    EXPECT_TRUE(engine::SetFieldRef(*component, "_playerUnit", hero).Ok());
    return component;
  }

  Idler::IdlerItem* MakeItem(const std::string& name) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    auto* item = object->AddComponent<Idler::IdlerItem>();
    object->SetActive(true);
    return item;
  }
};

}  // namespace Scripts::Units::Player::Testing
