/*
 * AttackFixture sets up a world with the script types registered, a hidden scene for templates, a
 * muzzle and a shooter. Tests add targets and walls, run an attack, advance time with Tick where
 * needed, and read the recorded hits through ReceiverOf. The attacks share one Damage object with
 * the fixture, so a test can change its value while something is in flight.
 */
#pragma once
// Targets that record the hits they receive, walls, and a start point, for the attack and weapon
// tests.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/Content.h"
#include "Engine/Core/Core.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/CapsuleCollider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Scripts/Abilities/Damage.h"
#include "Scripts/Attacks/Visitors/Interfaces/IAttackVisitor.h"
#include "Scripts/RegisterScriptTypes.h"
#include "Scripts/Units/Base/Unit.h"

namespace Scripts::Attacks::Testing {

struct Hit {
  // Not owned; tests compare it with the shooter.
  engine::Object* sender;
  float damage;
};

// Records hits without lowering any health, so a target survives and a repeated hit shows up as a
// second entry. The collider is looked up on every call, so it may be added after this component.
class Receiver : public engine::Behaviour, public Visitors::Interfaces::IAttackVisitor {
 public:
  engine::Collider* Collider() const override { return gameObject()->GetComponent<engine::Collider>(); }
  void Visit(engine::Object* sender, float damage) override { hits.push_back({sender, damage}); }
  std::vector<Hit> hits;
};

// Adds nothing to Unit; it gives the tests a type of their own to attach as shooter or target.
class Dummy : public Units::Base::Unit {};

class AttackFixture : public ::testing::Test {
 protected:
  // The types are registered before any component or asset is created. The world itself already
  // exists here, because member initialisers run before the constructor body.
  AttackFixture() {
    RegisterScriptTypes(world.Service<engine::TypeRegistry>());
    templates = world.CreateHiddenScene("Templates");
    muzzle = engine::GameObject::Create("Muzzle")->transform();
    shooter = engine::GameObject::Create("Shooter")->AddComponent<Dummy>();
  }

  void Tick(float seconds, float dt = 0.05f) {
    // Rounded so that a quotient just under a whole number does not lose a frame.
    const int frames = static_cast<int>(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) world.Tick(dt);
  }

  // A unit standing at position with an upright capsule and a hit receiver.
  Dummy* MakeTarget(const std::string& name, const engine::Vector3& position, float radius = 0.5f) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(position);
    auto* capsule = go->AddComponent<engine::CapsuleCollider>();
    capsule->SetRadius(radius);
    capsule->SetHeight(2);
    go->AddComponent<Receiver>();
    return go->AddComponent<Dummy>();
  }

  // The object must carry a Receiver, since the lookup result is dereferenced directly. A wall
  // made with hittable false has none.
  static Receiver& ReceiverOf(const engine::Component* c) { return *c->gameObject()->GetComponent<Receiver>(); }

  // A box; with a receiver when hittable.
  engine::BoxCollider* MakeWall(const std::string& name, const engine::Vector3& center, const engine::Vector3& size,
                                bool hittable) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetPosition(center);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    if (hittable) go->AddComponent<Receiver>();
    return box;
  }

  engine::ParticleSystem* MakeEffectTemplate(const std::string& name, float duration = 1) {
    // Created in the hidden scene, so the template itself is not counted by Effects.
    auto* effect = engine::GameObject::CreateInScene(name, templates)->AddComponent<engine::ParticleSystem>();
    effect->main().duration = duration;
    return effect;
  }

  template <class T>
  T* AddAsset(const std::string& key) {
    // Ownership goes to the world's asset database, and the caller gets a plain pointer to the
    // stored asset.
    return world.Service<engine::AssetDatabase>().Add(key, std::make_unique<T>()).Get();
  }

  // Live copies of an effect template (templates are hidden).
  std::vector<engine::ParticleSystem*> Effects(const std::string& name) const {
    std::vector<engine::ParticleSystem*> out;
    // Matches by the start of the name, so a copy with a suffix still counts. Template names in
    // one test must therefore not begin with one another.
    for (engine::ParticleSystem* effect : world.FindObjectsOfType<engine::ParticleSystem>())
      if (effect->gameObject()->name().rfind(name, 0) == 0) out.push_back(effect);
    return out;
  }

  // Declared first so that it is destroyed last, after the members that point into it.
  engine::World world;
  engine::Scene* templates = nullptr;
  engine::Transform* muzzle = nullptr;
  Dummy* shooter = nullptr;
  // Shared so that a test can still change the value after handing it to an attack. Hits deal 25
  // unless it is changed.
  std::shared_ptr<Abilities::Damage> damage = std::make_shared<Abilities::Damage>(25.0f, 100.0f);
};

}  // namespace Scripts::Attacks::Testing
