/*
 * Builds the world the tower tests run in and records the hits that enemies take. The fixture's
 * constructor prepares settings, a save key and a muzzle effect, which the helper methods then
 * link into configs and towers through their fields. Templates are kept in a scene of their own,
 * apart from the objects in play. Enemies made by MakeTarget carry a recorder that points at the
 * fixture's hit list, so hits on different enemies end up in one list in the order they happen.
 */
#pragma once
// A world with game settings, a tower built from level configs made in code, and enemies with a
// collider on the enemies' layer, a hit recorder and an impact manager.
#include <gtest/gtest.h>

#include "Scripts/Progression/SaveSystem.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/Content.h"
#include "Engine/Core/Core.h"
#include "Engine/DI/Container.h"
#include "Engine/DI/ContainerBuilder.h"
#include "Engine/Physics/SphereCollider.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Rendering/AnimatorController.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Scripts/Attacks/Visitors/Interfaces/IAttackVisitor.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Progression/SaveKey.h"
#include "Scripts/Sieges/EnemySiegePreset.h"
#include "Scripts/TowerDefence/Towers/Tower.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Enemies/Impacts/EnemyImpactsManager.h"
#include "Scripts/Weapons/Weapon.h"
#include "tests/Scripts/Extensions/UnitExtensionsTestSupport.h"

namespace Scripts::TowerDefence::Towers::Testing {

// One recorded visit. The enemy is kept by name, so the entry stays readable after that enemy is
// destroyed; sender is a plain pointer, meant for comparing with a tower that still exists.
struct TowerHit {
  std::string enemy;
  engine::Object* sender;
  float damage;
  float time;
};

// Receives attacks in place of a real damage handler. It only logs them and takes no health, so an
// enemy can be shot any number of times.
class HitRecorder : public engine::Behaviour, public Attacks::Visitors::Interfaces::IAttackVisitor {
 public:
  engine::Collider* Collider() const override { return gameObject()->GetComponent<engine::Collider>(); }
  void Visit(engine::Object* sender, float damage) override {
    log->push_back({gameObject()->name(), sender, damage, engine::Time::time()});
  }
  // Not owned, and Visit uses it without a null check, so it must be set before the first hit;
  // MakeTarget does so as it adds the component.
  std::vector<TowerHit>* log = nullptr;
};

class TowerFixture : public Extensions::testing::SceneFixture {
 protected:
  // Used twice and must agree: as the bit 1 << 8 = 256 in the settings' enemy mask, and as the
  // layer MakeTarget gives its enemies.
  static constexpr int EnemyLayer = 8;

  TowerFixture() {
    engine::AssetDatabase& assets = world.Service<engine::AssetDatabase>();
    // The database takes over the object; the fixture keeps a plain pointer for later use.
    settings = assets.Add("game settings", std::make_unique<Core::GameSettings>()).Get();
    EXPECT_TRUE(engine::SetField(*settings, "_enemiesMask", std::to_string(1 << EnemyLayer)).Ok());
    saveKey = assets.Add("tower key", std::make_unique<Progression::SaveKey>()).Get();
    // SetField reads JSON, so a string value needs its own quotation marks inside the C++ literal.
    EXPECT_TRUE(engine::SetField(*saveKey, "_key", "\"Archer_Tower\"").Ok());
    muzzleEffect = MakeEffect("Muzzle Effect");
  }

  engine::ParticleSystem* MakeEffect(const std::string& name) {
    auto* effect = engine::GameObject::CreateInScene(name, templates)->AddComponent<engine::ParticleSystem>();
    // Short enough for a test to see the effect end: one started at 0.2 seconds is over by 0.7.
    effect->main().duration = 0.5f;
    return effect;
  }

  // A model whose turret stands 1 above the tower's foot, facing +z, the muzzle at its front.
  TowerView* MakeViewTemplate(const std::string& name) {
    engine::GameObject* go = engine::GameObject::CreateInScene(name, templates);
    auto* view = go->AddComponent<TowerView>();
    engine::Transform* turret = engine::GameObject::Create("Turret", go->transform())->transform();
    turret->SetLocalPosition({0, 1, 0});
    engine::Transform* muzzle = engine::GameObject::Create("Muzzle", turret)->transform();
    // Relative to the turret, so the muzzle sits at (0, 1, 0.5) from the tower's foot and swings
    // round when the turret turns.
    muzzle->SetLocalPosition({0, 0, 0.5f});
    EXPECT_TRUE(engine::SetFieldRef(*view, "_rotatingTurret", turret).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*view, "_muzzle", muzzle).Ok());
    return view;
  }

  // Range 10, damage 7, no fire cool-down; `fields` sets further fields as JSON.
  TowerConfig* MakeConfig(const std::string& name,
                          const std::vector<std::pair<std::string, std::string>>& fields = {}) {
    TowerConfig* config = world.Service<engine::AssetDatabase>().Add(name, std::make_unique<TowerConfig>()).Get();
    EXPECT_TRUE(engine::SetFieldRef(*config, "_towerViewTemplate", MakeViewTemplate(name + " View")).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*config, "_muzzleEffect", muzzleEffect).Ok());
    EXPECT_TRUE(engine::SetField(*config, "_radiusSettings", R"({"_maxValue":10,"_defaultValue":10})").Ok());
    EXPECT_TRUE(engine::SetField(*config, "_damageSettings", R"({"_maxValue":7,"_defaultValue":7})").Ok());
    EXPECT_TRUE(engine::SetField(*config, "_fireCooldownSettings", R"({"_maxValue":10,"_defaultValue":0})").Ok());
    // Applied last so that an entry replaces the default set above, as OneShot does with the
    // cooldown. The field's name is printed if it cannot be set.
    for (const auto& [field, json] : fields) EXPECT_TRUE(engine::SetField(*config, field, json).Ok()) << field;
    return config;
  }

  // A tower at the origin, injected; built (Initialize) when asked.
  Tower* MakeTower(const std::vector<TowerConfig*>& levels, bool initialize = true) {
    engine::GameObject* go = engine::GameObject::Create("Tower");
    go->SetActive(false);
    auto* tower = go->AddComponent<Tower>();
    EXPECT_TRUE(engine::SetFieldRef(*tower, "_saveKey", saveKey).Ok());
    // A vector of TowerConfig pointers does not convert to a vector of Object pointers, so the
    // elements are copied into one.
    std::vector<engine::Object*> refs(levels.begin(), levels.end());
    EXPECT_TRUE(engine::SetFieldRefs(*tower, "_towerLevels", refs).Ok());
    go->SetActive(true);
    // Built with the first tower and kept, so further towers in the same test share one save
    // system and the same settings.
    if (!container) {
      engine::ContainerBuilder builder("Towers");
      builder.RegisterInstance(settings);
      builder.RegisterInstance(engine::GameObject::Create("Save System")->AddComponent<Progression::SaveSystem>());
      container = builder.Build();
    }
    container->Inject(*tower);
    // Without a pay-in zone the injection restores it as locked (hidden); these tests build it by hand.
    go->SetActive(true);
    if (initialize) tower->Initialize();
    return tower;
  }

  // An enemy standing at position with a collider of the given radius on the enemies' layer.
  Units::EnemyUnit* MakeTarget(const std::string& name, const engine::Vector3& position, float radius = 0.5f) {
    Units::EnemyUnit* enemy = MakeEnemy(name, false);
    engine::GameObject* go = enemy->gameObject();
    go->SetLayer(EnemyLayer);
    go->transform()->SetPosition(position);
    go->AddComponent<engine::SphereCollider>()->SetRadius(radius);
    go->AddComponent<HitRecorder>()->log = &hits;
    auto* impacts = go->AddComponent<Units::Enemies::Impacts::EnemyImpactsManager>();
    EXPECT_TRUE(engine::SetFieldRef(*impacts, "_enemyUnit", enemy).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*enemy, "_enemyImpactsManager", impacts).Ok());
    // Comes last, when the collider and recorder are in place and the enemy and its impact manager
    // refer to each other.
    enemy->Initialize();
    return enemy;
  }

  // Names in the order of the hits with repeats kept, so one comparison checks order and number
  // together.
  std::vector<std::string> HitNames() const {
    std::vector<std::string> names;
    for (const TowerHit& hit : hits) names.push_back(hit.enemy);
    return names;
  }

  engine::PrefsScope prefs;
  Core::GameSettings* settings = nullptr;
  Progression::SaveKey* saveKey = nullptr;
  engine::ParticleSystem* muzzleEffect = nullptr;
  std::shared_ptr<engine::IObjectResolver> container;
  // The recorders point at this vector itself; emptying it with clear() between cases keeps them
  // connected.
  std::vector<TowerHit> hits;
};

}  // namespace Scripts::TowerDefence::Towers::Testing
