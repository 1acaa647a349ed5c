/*
 * Checks a weapon through the holder that equips it: choosing the stored level, pacing shots by
 * cool-down, magazine and reload, levelling up, and putting the weapon away. The fixture builds a
 * soldier with a view and a weapon point, a target in reach and a container offering the haptic
 * service. Tests describe weapons as lists of Level values; MakeConfig and MakeTemplate turn them
 * into assets and a template, and Equip hands the template to the holder and returns the weapon in
 * use. Time advances only through ticks, so shots and reloads fall on frame boundaries.
 */
#include "Scripts/Weapons/Weapon.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/DI/Container.h"
#include "Engine/DI/ContainerBuilder.h"
#include "Engine/Physics/CharacterController.h"
#include "Engine/Prefs/PlayerPrefs.h"
#include "Engine/Rendering/Animator.h"
#include "Engine/Rendering/AnimatorController.h"
#include "Engine/Rendering/Renderer.h"
#include "Scripts/Abilities/Ammo.h"
#include "Scripts/Abilities/Cooldown/Cooldown.h"
#include "Scripts/Abilities/Modifiers/MultiplierModifier.h"
#include "Scripts/Attacks/Base/Melee/MeleeAttack.h"
#include "Scripts/Attacks/Base/Projectile/ProjectileAttackSettings.h"
#include "Scripts/Attacks/Base/Raycast/RaycastAttackSettings.h"
#include "Scripts/Core/Services/Haptic/HapticService.h"
#include "Scripts/Idler/IdlerInventoryPoint.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Units/Base/Configs/UnitConfig.h"
#include "Scripts/Units/Base/UnitView.h"
#include "Scripts/Units/Player/PlayerAnimator.h"
#include "Scripts/Units/Player/PlayerMarker.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/Base/UnitViewManager.h"
#include "Scripts/Units/Player/PlayerViewController.h"
#include "Scripts/Weapons/Data/WeaponConfig.h"
#include "Scripts/Weapons/Data/WeaponCooldownSettings.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/WeaponPoint.h"
#include "Scripts/Weapons/WeaponView.h"
#include "ZorrelCommons/Runtime/Vibration/ServiceVibration.h"
#include "tests/Scripts/Attacks/AttackTestSupport.h"

namespace Scripts::Weapons {
namespace {

using Attacks::Testing::Dummy;
using Data::WeaponConfig;
using Progression::GameProgression;

// One level of a weapon in short form. Tests name only the fields they care about and the rest
// keep these defaults; named fields must follow the order of declaration.
struct Level {
  int ammo = 8;
  int shotCost = 1;
  float cooldown = 0.5f;
  float reload = 2;
  int cooldownType = 0;  // Constant
  int attackType = 0;    // Melee
};

// A soldier at the origin whose hand (the weapon point under his view) holds the weapon; its
// model's muzzle is 1 ahead, and a target stands in the melee sphere there.
class WeaponTest : public Attacks::Testing::AttackFixture {
 protected:
  // An eighth of a second has an exact binary form, so frame times add up without rounding and
  // shot times can be compared with plain equality.
  static constexpr float Dt = 0.125f;
  // The mask has just bit 8 set, matching the layer the target is put on. A target on another
  // layer would not be hit.
  static constexpr int EnemyLayers = 1 << 8;

  WeaponTest() {
    auto* vibration = engine::GameObject::Create("Vibration")->AddComponent<ZorrelCommons::Runtime::Vibration::ServiceVibration>();
    haptics = std::make_shared<Core::Services::Haptic::HapticService>(*vibration);
    engine::ContainerBuilder builder("Weapon Scope");
    builder.RegisterInstance(haptics);
    // The holder gets this container so that the weapons it creates can receive the haptic
    // service. A test that creates a weapon by hand passes the service to Construct itself.
    container = builder.Build();

    // Clears stored values first, so the rifle starts at level 1 unless a test stores another
    // level.
    engine::PlayerPrefs::DeleteAll();
    saveKey = AddAsset<Progression::SaveKey>("rifle");
    EXPECT_TRUE(engine::SetField(*saveKey, "_key", "rifle").Ok());
    defaultController = AddAsset<engine::RuntimeAnimatorController>("controller.default");
    weaponController = AddAsset<engine::RuntimeAnimatorController>("controller.rifle");
    soldier = MakeSoldier();
    holder = std::make_unique<UnitWeaponAttack>(container.get(), *soldier, EnemyLayers);
    target = MakeTarget("Target", {0, 0, 1.5f});
    target->gameObject()->SetLayer(8);
  }

  Dummy* MakeSoldier() {
    engine::GameObject* go = engine::GameObject::Create("Soldier");
    // The object stays inactive while components are added and linked, so activating it at the end
    // finds the references in place.
    go->SetActive(false);
    auto* unit = go->AddComponent<Dummy>();
    animator = go->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(defaultController);
    auto* viewManager = go->AddComponent<Units::Base::UnitViewManager>();
    EXPECT_TRUE(engine::SetFieldRef(*viewManager, "_animator", animator).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*unit, "_viewManager", viewManager).Ok());
    engine::GameObject* view = engine::GameObject::Create("View", go->transform());
    view->AddComponent<Units::Base::UnitView>();
    hand = engine::GameObject::Create("Hand", view->transform())->AddComponent<WeaponPoint>();
    go->SetActive(true);
    // The unit's creation ran before its children were active; look for the model again.
    if (viewManager->CurrentView() == nullptr) viewManager->Init();
    EXPECT_NE(viewManager->CurrentView(), nullptr);
    return unit;
  }

  WeaponConfig* MakeConfig(const Level& level) {
    // The number keeps asset names apart and also sets the damage: the digit 0 is appended to it,
    // giving 10, 20 and 30 for the first three configurations of a test. Damage therefore tells
    // which level is in use. The count runs on when a test equips again.
    const std::string n = std::to_string(++made);
    engine::GameObject* model = engine::GameObject::CreateInScene("Model " + n, templates);
    auto* view = model->AddComponent<WeaponView>();
    engine::GameObject* tip = engine::GameObject::Create("Muzzle", model->transform());
    tip->transform()->SetLocalPosition({0, 0, 1});
    EXPECT_TRUE(engine::SetFieldRef(*view, "_muzzle", tip->transform()).Ok());

    auto* melee = AddAsset<Attacks::Base::Melee::MeleeAttackSettings>("melee" + n);
    auto* cooldown = AddAsset<Data::WeaponCooldownSettings>("cooldown" + n);
    EXPECT_TRUE(engine::SetField(*cooldown, "_cooldownType", std::to_string(level.cooldownType)).Ok());
    EXPECT_TRUE(engine::SetField(*cooldown, "_cooldownTime", std::to_string(level.cooldown)).Ok());

    auto* config = AddAsset<WeaponConfig>("level" + n);
    EXPECT_TRUE(engine::SetFieldRef(*config, "_viewTemplate", view).Ok());
    // Differs from the soldier's default controller, so tests can see from the animator whether a
    // weapon is equipped or put away.
    EXPECT_TRUE(engine::SetFieldRef(*config, "_animatorController", weaponController).Ok());
    EXPECT_TRUE(engine::SetField(*config, "_attackType", std::to_string(level.attackType)).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*config, "_meleeAttackSettings", melee).Ok());
    EXPECT_TRUE(engine::SetFieldRef(*config, "_cooldownSettings", cooldown).Ok());
    EXPECT_TRUE(engine::SetField(*config, "_ammo", std::to_string(level.ammo)).Ok());
    EXPECT_TRUE(engine::SetField(*config, "_shotCost", std::to_string(level.shotCost)).Ok());
    EXPECT_TRUE(engine::SetField(*config, "_reloadingDuration", std::to_string(level.reload)).Ok());
    EXPECT_TRUE(engine::SetField(*config, "_damageSettings", "{\"_maxValue\":" + n + "0,\"_defaultValue\":" + n + "0}").Ok());
    return config;
  }

  Weapon* MakeTemplate(const std::vector<Level>& levels) {
    engine::GameObject* go = engine::GameObject::CreateInScene("Rifle", templates);
    auto* weapon = go->AddComponent<Weapon>();
    EXPECT_TRUE(engine::SetFieldRef(*weapon, "_saveKey", saveKey).Ok());
    EXPECT_TRUE(engine::SetField(*weapon, "_aimingOffsetY", "12").Ok());
    // List order is level order: index 0 is level 1. A one-entry list makes a weapon that cannot
    // be levelled up.
    std::vector<engine::Object*> configs;
    for (const Level& level : levels) configs.push_back(MakeConfig(level));
    EXPECT_TRUE(engine::SetFieldRefs(*weapon, "_weaponLevels", configs).Ok());
    return weapon;
  }

  Weapon* Equip(const std::vector<Level>& levels) {
    holder->ChangeWeapon(MakeTemplate(levels));
    EXPECT_TRUE(holder->HasWeapon());
    // This is the weapon the holder made from the template, not the template. It belongs to the
    // holder and goes away when another one replaces it.
    return holder->CurrentWeapon();
  }

  // Asks for a shot at the start of every frame; the times of the shots taken.
  std::vector<float> Fire(Weapon& weapon, float seconds) {
    std::vector<float> times;
    // The division is cut to whole frames: 1.4 / 0.125 = 11.2 gives 11 frames, the last one
    // starting at 1.25 s.
    const int frames = static_cast<int>(seconds / Dt);
    for (int f = 0; f < frames; ++f) {
      // The attempt comes before the tick, so a shot taken in frame f is recorded at f * 0.125 s,
      // and the first attempt falls at time 0.
      if (weapon.TryPerformAttack(*target)) times.push_back(static_cast<float>(f) * Dt);
      world.Tick(Dt);
    }
    return times;
  }

  size_t Hits() const { return ReceiverOf(target).hits.size(); }

  std::shared_ptr<Core::Services::Haptic::HapticService> haptics;
  std::shared_ptr<engine::Container> container;
  Progression::SaveKey* saveKey = nullptr;
  engine::RuntimeAnimatorController* defaultController = nullptr;
  engine::RuntimeAnimatorController* weaponController = nullptr;
  engine::Animator* animator = nullptr;
  WeaponPoint* hand = nullptr;
  Dummy* soldier = nullptr;
  // Declared after the container and so destroyed before it, which matters because the holder was
  // given only a raw pointer to the container.
  std::unique_ptr<UnitWeaponAttack> holder;
  Dummy* target = nullptr;
  int made = 0;
};

TEST_F(WeaponTest, ChangeWeaponEquipsTheStoredLevelUnderTheViewsWeaponPoint) {
  std::vector<Weapon*> changed;
  // Subscribed before equipping, so the list shows that one change is reported once, with the new
  // weapon and not the template.
  holder->WeaponChanged.Subscribe([&](Weapon* w) { changed.push_back(w); });
  Weapon* weapon = Equip({Level{}});

  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(changed, std::vector<Weapon*>{weapon});
  EXPECT_EQ(weapon->transform()->parent(), hand->transform());
  EXPECT_EQ(weapon->Owner(), soldier);
  EXPECT_EQ(weapon->CurrentLevel(), 1);
  EXPECT_EQ(weapon->Config(), weapon->Levels()[0].Get());
  EXPECT_EQ(animator->runtimeAnimatorController(), weaponController);
  EXPECT_FLOAT_EQ(holder->AimingOffsetY(), 12);
  ASSERT_NE(weapon->View(), nullptr);
  EXPECT_EQ(weapon->View()->transform()->parent(), weapon->transform());
  auto* attack = dynamic_cast<Attacks::Base::Melee::MeleeAttack*>(weapon->Attack());
  ASSERT_NE(attack, nullptr);
  // The attack must start from the muzzle of the view made for this weapon, and must carry the
  // holder's layers and owner, or hits would be looked for in the wrong place.
  EXPECT_EQ(attack->StartPoint(), weapon->View()->Muzzle());
  EXPECT_EQ(attack->LayerMask().value, EnemyLayers);
  EXPECT_EQ(attack->Sender(), soldier);
  EXPECT_FLOAT_EQ(weapon->Ammo().CurrentValue(), 8);
  EXPECT_FLOAT_EQ(weapon->Damage().CurrentValue(), 10);
}

TEST_F(WeaponTest, AStoredLevelPastTheListUsesTheLastLevel) {
  // Stored level 5 of a three-level weapon is brought down to 3. Magazine 6 and damage 30 confirm
  // that the third configuration was applied and not just the number changed.
  GameProgression::SetLevel(*saveKey, 5);
  Weapon* weapon = Equip({Level{.ammo = 4}, Level{.ammo = 5}, Level{.ammo = 6}});
  EXPECT_EQ(weapon->CurrentLevel(), 3);
  EXPECT_EQ(weapon->Config(), weapon->Levels()[2].Get());
  EXPECT_FLOAT_EQ(weapon->Ammo().MaxValue(), 6);
  EXPECT_FLOAT_EQ(weapon->Damage().CurrentValue(), 30);
}

TEST_F(WeaponTest, ShotsArePacedByTheCooldownTheMagazineAndTheReload) {
  struct Case {
    const char* label;
    Level level;
    float seconds;
    std::vector<float> shots;
  };
  // In the first case eight shots 0.5 s apart end at 3.5 s, and the 2 s reload allows the next at
  // 5.5 s. In the second, three shots in consecutive frames empty the magazine at 0.25 s, and the
  // 1 s reload leads to 1.25 s; its 0.5 s cool-down does not space them.
  const Case cases[] = {
      {"eight shots 0.5 s apart, the ninth 2 s after the eighth",
       Level{.ammo = 8, .shotCost = 1, .cooldown = 0.5f, .reload = 2},
       6,
       {0, 0.5f, 1, 1.5f, 2, 2.5f, 3, 3.5f, 5.5f}},
      {"fork: a shot every frame until the magazine runs low",
       Level{.ammo = 3, .shotCost = 1, .cooldown = 0.5f, .reload = 1, .cooldownType = 1},
       1.4f,
       {0, 0.125f, 0.25f, 1.25f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // The target is shared by both cases, so its hits are cleared for the count below to match
    // this case's shots alone.
    ReceiverOf(target).hits.clear();
    Weapon* weapon = Equip({c.level});
    EXPECT_EQ(Fire(*weapon, c.seconds), c.shots);
    EXPECT_EQ(Hits(), c.shots.size());
  }
}

TEST_F(WeaponTest, AShotCostAboveWhatIsLeftReloadsAtOnceAndRefillsTheMagazine) {
  Weapon* weapon = Equip({Level{.ammo = 3, .shotCost = 2, .cooldown = 0.5f, .reload = 1}});
  int started = 0;
  int completed = 0;
  weapon->ReloadingStarted.Subscribe([&] { ++started; });
  weapon->ReloadingCompleted.Subscribe([&] { ++completed; });

  // One shot takes the magazine from 3 to 1, which cannot pay the next cost of 2, so the reload
  // starts with this shot and not at the next attempt.
  ASSERT_TRUE(weapon->TryPerformAttack(*target));
  EXPECT_FLOAT_EQ(weapon->Ammo().CurrentValue(), 1);
  EXPECT_TRUE(weapon->InReloading());
  EXPECT_EQ(started, 1);
  Tick(0.5f, Dt);
  EXPECT_FALSE(weapon->TryPerformAttack(*target)) << "the cool-down is over but the reload is not";
  Tick(0.5f, Dt);
  EXPECT_EQ(completed, 1);
  // The reload fills the magazine to 3 and the remaining round is not added on top, so the next
  // shot again leaves 1.
  EXPECT_FLOAT_EQ(weapon->Ammo().CurrentValue(), 3);
  ASSERT_TRUE(weapon->TryPerformAttack(*target));
  EXPECT_FLOAT_EQ(weapon->Ammo().CurrentValue(), 1);
}

TEST_F(WeaponTest, ACooldownUpgradeActsFromTheNextShotAndEndingItRestoresTheConfiguration) {
  Weapon* weapon = Equip({Level{.ammo = 8, .cooldown = 0.5f, .reload = 2}});
  ASSERT_TRUE(weapon->TryPerformAttack(*target));
  weapon->AttackCooldown().Modifiers().push_back(std::make_shared<Abilities::Modifiers::MultiplierModifier>(0.5f));
  EXPECT_FLOAT_EQ(weapon->GetCooldown(), 0.25f);
  // The first shot still waits its 0.5 s; the second then waits 0.25 s.
  const std::vector<float> shots = Fire(*weapon, 1);
  // No time passed between the first shot and Fire, so its clock starts at that shot. A shot at
  // 1.0 would need a ninth frame, and Fire runs eight. Three shots in all leave 8 - 3 = 5 rounds.
  EXPECT_EQ(shots, (std::vector<float>{0.5f, 0.75f}));
  EXPECT_FLOAT_EQ(weapon->Ammo().CurrentValue(), 5);

  // ResetAbilities drops the multiplier and Configure then applies the level's own numbers, which
  // also refills the magazine from 5 to 8.
  weapon->ResetAbilities();
  weapon->Configure(*weapon->Config());
  EXPECT_FLOAT_EQ(weapon->GetCooldown(), 0.5f);
  EXPECT_FLOAT_EQ(weapon->Ammo().CurrentValue(), 8);
}

TEST_F(WeaponTest, UpLevelStoresAndConfiguresTheNextLevelUntilTheLast) {
  Weapon* weapon = Equip({Level{.ammo = 4}, Level{.ammo = 6}});
  // Watches the first level's view without keeping it alive: the reference turns null once the
  // view is destroyed.
  engine::Ref<WeaponView> firstView(weapon->View());
  std::vector<WeaponConfig*> configs;
  weapon->ConfigChanged.Subscribe([&](WeaponConfig* config) { configs.push_back(config); });
  float maxSeen = 0;
  weapon->Ammo().MaxValueChanged.Subscribe([&](float value) { maxSeen = value; });

  weapon->UpLevel();
  EXPECT_EQ(weapon->CurrentLevel(), 2);
  EXPECT_EQ(GameProgression::GetLevel(*saveKey), 2);
  EXPECT_EQ(configs, std::vector<WeaponConfig*>{weapon->Levels()[1].Get()});
  EXPECT_FLOAT_EQ(maxSeen, 6);
  EXPECT_FLOAT_EQ(weapon->Damage().CurrentValue(), 20);
  // The old view goes away only with this tick. The attack has to point at the new view's muzzle
  // by then, or it would hold on to a destroyed transform.
  world.Tick(Dt);
  EXPECT_EQ(firstView.Get(), nullptr);
  ASSERT_NE(weapon->View(), nullptr);
  EXPECT_EQ(weapon->Attack()->StartPoint(), weapon->View()->Muzzle());

  // At the last level the call does nothing: the level stays 2 and no second configuration event
  // is raised.
  weapon->UpLevel();
  EXPECT_EQ(weapon->CurrentLevel(), 2);
  EXPECT_EQ(configs.size(), 1u);
}

TEST_F(WeaponTest, DisposeWeaponRestoresTheDefaultControllerAndReportsWithOrWithoutAWeapon) {
  int disposed = 0;
  holder->WeaponDisposed.Subscribe([&] { ++disposed; });
  // The weapon's controller is put in by hand so that the return to the default one can be seen
  // even though nothing is equipped.
  animator->SetRuntimeAnimatorController(weaponController);
  holder->DisposeWeapon();
  EXPECT_EQ(disposed, 1);
  EXPECT_EQ(animator->runtimeAnimatorController(), defaultController);

  engine::Ref<Weapon> weapon(Equip({Level{}}));
  holder->DisposeWeapon();
  // The count is 1 from the empty hand, 2 from the disposal inside ChangeWeapon and 3 from this
  // call.
  EXPECT_EQ(disposed, 3) << "equipping disposes the empty hand first";
  EXPECT_FALSE(holder->HasWeapon());
  EXPECT_EQ(animator->runtimeAnimatorController(), defaultController);
  world.Tick(Dt);
  EXPECT_EQ(weapon.Get(), nullptr);
}

TEST_F(WeaponTest, ChangeWeaponWithoutAWeaponPointUnderTheViewChangesNothing) {
  Weapon* weapon = Equip({Level{}});
  // Destroys only the component that marks the hand; the object and the weapon under it stay. The
  // refused change must therefore come before the old weapon is disposed, or the soldier would end
  // up with none.
  engine::Object::DestroyImmediate(hand);
  // A weapon point elsewhere on the unit does not count.
  engine::GameObject::Create("Belt", soldier->transform())->AddComponent<WeaponPoint>();
  int changes = 0;
  holder->WeaponChanged.Subscribe([&](Weapon*) { ++changes; });

  holder->ChangeWeapon(MakeTemplate({Level{}}));

  EXPECT_EQ(changes, 0);
  EXPECT_EQ(holder->CurrentWeapon(), weapon);
  EXPECT_TRUE(holder->HasWeapon());
}

TEST_F(WeaponTest, DestroyingTheWeaponEndsItsPendingWaitsWithoutTouchingIt) {
  // A single round makes the first shot start the 1 s reload along with the 0.5 s cool-down, so
  // both waits are pending when the weapon is disposed.
  Weapon* weapon = Equip({Level{.ammo = 1, .shotCost = 1, .cooldown = 0.5f, .reload = 1}});
  int completed = 0;
  weapon->ReloadingCompleted.Subscribe([&] { ++completed; });
  ASSERT_TRUE(weapon->TryPerformAttack(*target));
  holder->DisposeWeapon();
  // Two seconds outlast both waits. A completed reload counted here would mean that a wait ran on
  // after its weapon was destroyed.
  Tick(2, Dt);
  EXPECT_EQ(completed, 0);
}

TEST_F(WeaponTest, AttacksAreRefusedWhileSwitchedOff) {
  Weapon* weapon = Equip({Level{}});
  weapon->SetIsAttackAllowed(false);
  EXPECT_FALSE(weapon->TryPerformAttack(*target));
  weapon->SetIsAttackAllowed(true);
  // Works at once with no tick in between, so the refused attempt above neither started the
  // cool-down nor spent rounds.
  EXPECT_TRUE(weapon->TryPerformAttack(*target));
  EXPECT_FALSE(weapon->TryPerformAttack(nullptr));
}

TEST_F(WeaponTest, TheHerosShotsWaitForHisAimToSettle) {
  engine::GameObject* go = engine::GameObject::Create("Hero");
  auto* viewManager = go->AddComponent<Units::Base::UnitViewManager>();
  engine::GameObject* model = engine::GameObject::Create("View", go->transform());
  model->AddComponent<Units::Base::UnitView>();
  engine::GameObject::Create("Hand", model->transform())->AddComponent<WeaponPoint>();
  auto* hero = go->AddComponent<Units::Player::PlayerUnit>();
  ASSERT_TRUE(engine::SetFieldRef(*hero, "_viewManager", viewManager).Ok());
  viewManager->Init();
  // The hero makes his own weapon attack object, so the container is handed over afterwards, and
  // before ChangeWeapon creates a weapon that needs the haptic service.
  hero->WeaponAttack().SetContainer(container.get());
  hero->WeaponAttack().ChangeWeapon(MakeTemplate({Level{}}));
  Weapon* weapon = hero->WeaponAttack().CurrentWeapon();
  ASSERT_NE(weapon, nullptr);

  // Aiming has just begun: the blend factor is 0 of 1.
  hero->ViewController().Setup(1, 1);
  EXPECT_FALSE(weapon->TryPerformAttack(*target));
  // The factor need not reach the full 1: at 0.85 the aim already counts as settled. The refusal
  // before it left the weapon ready to fire.
  hero->ViewController().SetStateFactor(0.85f);
  EXPECT_TRUE(weapon->TryPerformAttack(*target));
}

TEST_F(WeaponTest, AnAttackTypeWithoutABuilderFails) {
  struct Case {
    const char* label;
    int attackType;
    bool outOfRange;
  };
  for (const Case& c : {Case{"custom", 3, false}, Case{"unknown", 7, true}}) {
    SCOPED_TRACE(c.label);
    // Setup is called directly on a weapon made by hand, so its exception reaches the test without
    // passing through the holder.
    Weapon* weapon = engine::Instantiate(MakeTemplate({Level{.attackType = c.attackType}}));
    weapon->Construct(*haptics);
    // Type 3 is a known kind that has no builder and type 7 is outside the known ones, so they
    // fail with different exceptions.
    if (c.outOfRange)
      EXPECT_THROW(weapon->Setup(EnemyLayers, soldier, nullptr), engine::ArgumentOutOfRangeException);
    else
      EXPECT_THROW(weapon->Setup(EnemyLayers, soldier, nullptr), std::logic_error);
  }
}

}  // namespace
}  // namespace Scripts::Weapons
