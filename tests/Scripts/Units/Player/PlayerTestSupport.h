/*
 * Provides the stage for the hero's tests: a small world that is set up in steps and moved on by
 * hand. The constructor makes the shared assets and services, MakeHero builds and injects a hero,
 * and GiveWeapon and MakeEnemy add to the scene. Frames then ticks the world, HeroDriver passes
 * each tick to the hero, and his stick input comes from the scripted input. GiveWeapon needs
 * MakeHero first, since the hero takes the weapon up at once.
 */
#pragma once
// A joystick whose direction the test sets, and a hero dressed as his template is: a capsule mover,
// a view holder with the animator, a model child "View" holding the weapon point, the animation
// driver; injected by a container of the game scope's services and run once per world frame.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/Content.h"
#include "Engine/Core/Core.h"
#include "Engine/DI/Container.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Rendering/Animator.h"
#include "Engine/Rendering/AnimatorController.h"
#include "Engine/Serialization/Fields.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Abilities/Speed.h"
#include "Scripts/Attacks/Base/Melee/MeleeAttackSettings.h"
#include "Scripts/Attacks/Base/Projectile/ProjectileAttackSettings.h"
#include "Scripts/Attacks/Base/Raycast/RaycastAttackSettings.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Core/Services/InputService/Interfaces/IInputService.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Levels/LevelConfig.h"
#include "Scripts/Progression/SaveSystem.h"
#include "Scripts/Sieges/EnemySiegePreset.h"
#include "Scripts/Units/Base/Configs/PlayerConfig.h"
#include "Scripts/Units/Base/UnitView.h"
#include "Scripts/Units/Base/UnitViewManager.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "Scripts/Weapons/Data/WeaponCooldownSettings.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/Weapon.h"
#include "Scripts/Weapons/WeaponPoint.h"
#include "Scripts/Weapons/WeaponView.h"
#include "ZorrelCommons/Runtime/Vibration/ServiceVibration.h"
#include "tests/Scripts/Units/Base/UnitTestSupport.h"

namespace Scripts::Units::Player::Testing {

// The stick is read through the blockers, so axis keeps its value while input is blocked and
// counts again once it is freed. Each blocker is a flag, not a count: blocking twice with the same
// one and freeing it once is enough, but another blocker still set keeps the input off.
class ScriptedInput : public Core::Services::InputService::Interfaces::IInputService {
 public:
  using InputBlocker = Core::Services::InputService::Interfaces::InputBlocker;

  engine::Vector2 GetAxis() const override { return IsInputEnabled() ? axis : engine::Vector2::zero; }
  void EnableInput(InputBlocker blocker) override { blocked[static_cast<int>(blocker)] = false; }
  void DisableInput(InputBlocker blocker) override { blocked[static_cast<int>(blocker)] = true; }
  bool IsBlocked(InputBlocker blocker) const override { return blocked[static_cast<int>(blocker)]; }
  bool IsInputEnabled() const override {
    for (bool b : blocked)
      if (b) return false;
    return true;
  }

  engine::Vector2 axis;
  // One flag per blocker, indexed by the enum's number, so those numbers have to run from 0 to
  // kInputBlockerCount - 1. All start clear.
  bool blocked[Core::Services::InputService::Interfaces::kInputBlockerCount] = {};
};

// Calls the hero's run step each frame with the frame time, as the game scope does.
class HeroDriver : public engine::Behaviour {
 public:
  void Update() override {
    // Without a hero the frame is skipped, so the driver can be added first and given its hero
    // afterwards, as MakeHero does.
    if (PlayerUnit* h = hero.Get()) h->Run(engine::Time::deltaTime());
  }
  engine::Ref<PlayerUnit> hero;
};

class HeroFixture : public Units::Testing::UnitFixture {
 protected:
  static constexpr float kDt = 0.02f;

  // The asset database takes over the config, settings and controller, and the fixture keeps plain
  // pointers to them. The speed has a single level of 4, the number behind the distances in the
  // movement tests.
  HeroFixture() {
    auto& assets = world.Service<engine::AssetDatabase>();
    config = assets.Add("config.hero", std::make_unique<Base::Configs::PlayerConfig>()).Get();
    SetField(*config, "_speedLevels", R"([{"_maxValue":4,"_defaultValue":4}])");
    settings = assets.Add("settings.game", std::make_unique<Core::GameSettings>()).Get();
    heroController = assets.Add("controller.hero", std::make_unique<engine::RuntimeAnimatorController>()).Get();
    using Type = engine::AnimatorControllerParameterType;
    // These names have to match the ones the animation code writes, since the tests read the
    // values back by name.
    heroController->AddParameter({"Movement", Type::Float, 0, 0, false});
    heroController->AddParameter({"Aim", Type::Bool, 0, 0, false});
    heroController->AddParameter({"HoldWeapon", Type::Bool, 0, 0, false});
    // Layers are numbered in the order they are added: Base Layer is 0 and Action is 1. The
    // cross-fade tests rely on these numbers.
    heroController->AddLayer({"Base Layer", 1, false, "Idle", {{"Idle", 1, 1, true}, {"Dance", 1, 1, true}, {"Flex", 1, 1, true}}});
    heroController->AddLayer({"Action", 1, false, "Idle", {{"Idle", 1, 1, true}, {"Attack", 1, 1, false}, {"Reloading", 1, 1, false}}});
    saveSystem = engine::GameObject::Create("Save System")->AddComponent<Progression::SaveSystem>();
    vibration = engine::GameObject::Create("Vibration")->AddComponent<ZorrelCommons::Runtime::Vibration::ServiceVibration>();
    haptics = std::make_shared<Core::Services::Haptic::HapticService>(*vibration);
  }

  // Writes a field by name from JSON text, private ones included. A failure marks the test as
  // failed and names the field and the text, but the test runs on.
  template <class T>
  static void SetField(T& object, const char* field, const std::string& json) {
    EXPECT_TRUE(engine::SetField(object, field, json).Ok()) << field << " = " << json;
  }

  // The hero at the origin facing +z. withConfig false leaves his config unset.
  PlayerUnit* MakeHero(bool withConfig = true) {
    engine::GameObject* go = engine::GameObject::Create("Hero");
    // Inactive while it is put together: the components start at SetActive(true), when the
    // references between them are in place.
    go->SetActive(false);
    capsule = go->AddComponent<engine::CharacterController>();
    animator = go->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(heroController);
    auto* viewManager = go->AddComponent<Base::UnitViewManager>();
    EXPECT_TRUE(engine::SetFieldRef(*viewManager, "_animator", animator).Ok());
    engine::GameObject* model = engine::GameObject::Create("View", go->transform());
    model->AddComponent<Base::UnitView>();
    view = model->transform();
    engine::GameObject::Create("Weapon Point", view)->AddComponent<Weapons::WeaponPoint>();
    hero = go->AddComponent<PlayerUnit>();
    playerAnimator = go->AddComponent<PlayerAnimator>();
    EXPECT_TRUE(engine::SetFieldRef(*playerAnimator, "_playerUnit", hero).Ok());
    EXPECT_TRUE(engine::SetField(*playerAnimator, "_upgradeAnimationKeys", R"(["Dance","Flex"])").Ok());
    if (withConfig) {
      EXPECT_TRUE(engine::SetFieldRef(*hero, "_config", config).Ok());
    }
    EXPECT_TRUE(engine::SetFieldRef(*hero, "_viewManager", viewManager).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*hero, "_capsuleController", capsule).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*hero, "_playerAnimator", playerAnimator).Ok());
    go->SetActive(true);

    // Injection follows activation, so the components have to wake without these services. The
    // driver is added last, so the first Run finds them in place.
    engine::ContainerBuilder builder("Game Scope");
    builder.RegisterInstance(saveSystem);
    builder.RegisterInstance(settings);
    builder.RegisterInstance(haptics);
    // The cast registers the input as the interface and not as ScriptedInput. It is the same
    // shared object, so a later change to input->axis reaches the hero.
    builder.RegisterInstance(std::static_pointer_cast<Core::Services::InputService::Interfaces::IInputService>(input));
    container = builder.Build();
    container->Inject(*hero);
    go->AddComponent<HeroDriver>()->hero = hero;
    return hero;
  }

  // A melee weapon of radius 5 that never waits between shots, held by the hero.
  Weapons::Weapon* GiveWeapon(float aimingOffsetY = 0) {
    auto& assets = world.Service<engine::AssetDatabase>();
    // Asset ids have to differ between calls: the first weapon gets weapon.config1, the second
    // weapon.config2.
    const std::string id = std::to_string(++_weapons);
    auto* melee = assets.Add("melee.settings" + id, std::make_unique<Attacks::Base::Melee::MeleeAttackSettings>()).Get();
    auto* weaponConfig = assets.Add("weapon.config" + id, std::make_unique<Weapons::Data::WeaponConfig>()).Get();
    EXPECT_TRUE(engine::SetFieldRef(*weaponConfig, "_meleeAttackSettings", melee).Ok());
    // The weapon brings the hero's own controller, so the parameters and layers the tests look at
    // are there with and without a weapon.
    EXPECT_TRUE(engine::SetFieldRef(*weaponConfig, "_animatorController", heroController).Ok());
    // More rounds than a test has frames, so the drop in ammo can be watched without running out.
    SetField(*weaponConfig, "_ammo", "1000");
    SetField(*weaponConfig, "_detectionRadiusSettings", R"({"_maxValue":5,"_defaultValue":5})");
    auto* key = assets.Add("weapon.key" + id, std::make_unique<Progression::SaveKey>()).Get();
    SetField(*key, "_key", "Rifle");
    engine::GameObject* weaponObject = engine::GameObject::CreateInScene("Rifle", templates);
    auto* weaponTemplate = weaponObject->AddComponent<Weapons::Weapon>();
    EXPECT_TRUE(engine::SetFieldRef(*weaponTemplate, "_saveKey", key).Ok());
    EXPECT_TRUE(engine::SetFieldRefs(*weaponTemplate, "_weaponLevels", {weaponConfig}).Ok());
    SetField(*weaponTemplate, "_aimingOffsetY", std::to_string(aimingOffsetY));
    hero->WeaponAttack().ChangeWeapon(weaponTemplate);
    EXPECT_TRUE(hero->WeaponAttack().HasWeapon());
    return hero->WeaponAttack().CurrentWeapon();
  }

  // A listed, living enemy whose selection ring starts hidden.
  EnemyUnit* MakeEnemy(const std::string& name, const engine::Vector3& position) {
    EnemyUnit* enemy = MakeTarget(name, position);
    engine::GameObject* ring = engine::GameObject::Create(name + " Ring", enemy->transform());
    ring->SetActive(false);
    EXPECT_TRUE(engine::SetFieldRef(*enemy, "_selectionView", ring).Ok());
    return enemy;
  }
  // For enemies from MakeEnemy that still exist: the ring is linked there, and it is read here
  // without a null check.
  static bool Selected(const EnemyUnit* enemy) { return enemy->SelectionView()->activeSelf(); }

  // Time passes only through here, so count x 0.02 is the time a test waits: 50 frames are 1 s.
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Tick(kDt);
  }
  float MovementFactor() const { return animator->GetFloat("Movement"); }

  engine::PrefsScope prefs;
  Base::Configs::PlayerConfig* config = nullptr;
  Core::GameSettings* settings = nullptr;
  engine::RuntimeAnimatorController* heroController = nullptr;
  Progression::SaveSystem* saveSystem = nullptr;
  ZorrelCommons::Runtime::Vibration::ServiceVibration* vibration = nullptr;
  std::shared_ptr<Core::Services::Haptic::HapticService> haptics;
  // Made with the fixture, so a test can set the axis before MakeHero; all heroes of one test
  // share it.
  std::shared_ptr<ScriptedInput> input = std::make_shared<ScriptedInput>();
  // Held here so that the resolver lives on after MakeHero returns.
  std::shared_ptr<engine::IObjectResolver> container;

  // Null until MakeHero runs, like the pointers below. They refer to the latest hero and are not
  // to be used once he is destroyed.
  PlayerUnit* hero = nullptr;
  engine::CharacterController* capsule = nullptr;
  engine::Animator* animator = nullptr;
  PlayerAnimator* playerAnimator = nullptr;
  // The model child, whose facing the tests read; the position comes from the hero's own
  // transform.
  engine::Transform* view = nullptr;

 private:
  int _weapons = 0;
};

}  // namespace Scripts::Units::Player::Testing
