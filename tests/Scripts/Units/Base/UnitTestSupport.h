#pragma once
// Units dressed as content builds them: a view holder on the root with the animator, a model child
// "View" with a renderer, and for targets a collider and a hit receiver.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Content/Content.h"
#include "Engine/Core/Core.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Rendering/Animator.h"
#include "Engine/Rendering/AnimatorController.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/UI/TextLabel.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Attacks/Visitors/UnitAttackVisitor.h"
#include "Scripts/HitMessages/HitMessage.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/Base/Unit.h"
#include "Scripts/Units/Base/UnitView.h"
#include "Scripts/Units/Base/UnitViewManager.h"
#include "tests/Scripts/Extensions/UnitExtensionsTestSupport.h"

namespace Scripts::Units::Testing {

// A unit kind with nothing of its own but a count of its creation hook.
class TestUnit : public Base::Unit {
 public:
  int awakeCount = 0;

 protected:
  void OnAwake() override { ++awakeCount; }
};

class UnitFixture : public Extensions::testing::SceneFixture {
 protected:
  UnitFixture() { world.Service<engine::TypeRegistry>().Component<TestUnit>("TestUnit"); }

  // The model's local scale is viewScale; its renderer sits one level down.
  void Dress(engine::GameObject* go, Base::Unit* unit, const engine::Vector3& viewScale = engine::Vector3::one) {
    auto* animator = go->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(controller);
    auto* viewManager = go->AddComponent<Base::UnitViewManager>();
    EXPECT_TRUE(engine::SetFieldRef(*viewManager, "_animator", animator).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*unit, "_viewManager", viewManager).Ok());
    engine::GameObject* view = engine::GameObject::Create("View", go->transform());
    view->transform()->SetLocalScale(viewScale);
    view->AddComponent<Base::UnitView>();
    engine::GameObject::Create("Mesh", view->transform())->AddComponent<engine::MeshRenderer>();
  }

  TestUnit* MakeUnit(const std::string& name, Base::Configs::UnitConfig* config = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    auto* unit = go->AddComponent<TestUnit>();
    Dress(go, unit);
    if (config) {
      EXPECT_TRUE(engine::SetFieldRef(*unit, "_config", config).Ok());
    }
    go->SetActive(true);
    return unit;
  }

  // A listed enemy at position with a collider and a hit receiver.
  EnemyUnit* MakeTarget(const std::string& name, const engine::Vector3& position,
                        Base::Configs::UnitConfig* config = nullptr) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetActive(false);
    go->transform()->SetPosition(position);
    auto* enemy = go->AddComponent<EnemyUnit>();
    auto* agent = go->AddComponent<engine::NavMeshAgent>();
    EXPECT_TRUE(engine::SetFieldRef(*enemy, "_navigationAgent", agent).Ok());
    Dress(go, enemy);
    go->AddComponent<engine::SphereCollider>();
    visitor = go->AddComponent<Attacks::Visitors::UnitAttackVisitor>();
    if (config) {
      EXPECT_TRUE(engine::SetFieldRef(*enemy, "_config", config).Ok());
    }
    go->SetActive(true);
    enemy->Initialize();
    return enemy;
  }

  Base::Configs::EnemyConfig* MakeConfig(const std::string& name, float health) {
    auto* config = world.Service<engine::AssetDatabase>().Add(name, std::make_unique<Base::Configs::EnemyConfig>()).Get();
    const std::string settings =
        "{\"_maxValue\":" + std::to_string(health) + ",\"_defaultValue\":" + std::to_string(health) + "}";
    EXPECT_TRUE(engine::SetField(*config, "_healthSettings", settings).Ok());
    return config;
  }

  HitMessages::HitMessage* MakeHitTemplate() {
    engine::GameObject* go = engine::GameObject::CreateInScene("Damage", templates);
    auto* hit = go->AddComponent<HitMessages::HitMessage>();
    EXPECT_TRUE(engine::SetFieldRef(*hit, "_value", go->AddComponent<engine::TextLabel>()).Ok());
    return hit;
  }

  engine::ParticleSystem* MakeEffectTemplate() {
    return engine::GameObject::CreateInScene("Sparks", templates)->AddComponent<engine::ParticleSystem>();
  }

  // The receiver's effect record is embedded; its template is set through the record's own field.
  static void SetEffectTemplate(Attacks::Visitors::UnitAttackVisitor& receiver, engine::ParticleSystem* effect) {
    bool set = false;
    auto visit = [&](const char* name, auto& field) {
      if constexpr (requires { field.EffectTemplate(); })
        if (std::string(name) == "_effectOnDamage") set = engine::SetFieldRef(field, "_effectTemplate", effect).Ok();
    };
    engine::VisitFields(receiver, visit);
    EXPECT_TRUE(set);
  }

  // Hit messages and played effects in the live scenes (templates are hidden).
  size_t HitMessageCount() const { return world.FindObjectsOfType<HitMessages::HitMessage>().size(); }
  size_t EffectCount() const { return world.FindObjectsOfType<engine::ParticleSystem>().size(); }

  engine::RuntimeAnimatorController* controller =
      world.Service<engine::AssetDatabase>().Add("controller.unit", std::make_unique<engine::RuntimeAnimatorController>()).Get();
  Attacks::Visitors::UnitAttackVisitor* visitor = nullptr;
};

}  // namespace Scripts::Units::Testing
