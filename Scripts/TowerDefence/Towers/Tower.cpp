/*
 * Drives a tower from its stored level to its shots. Initialize, UpdateLevel and UpLevel all end
 * in Setup, which swaps the model and passes the config's numbers to the abilities. Update does
 * nothing until Setup has run once; from then on it ticks the search and idle timers and turns the
 * turret toward the target or the idle point. The search timer writes _currentTarget, which Update
 * checks and TowerAttack reads when it fires.
 */
#include "Scripts/TowerDefence/Towers/Tower.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Scripts/Core/Extensions/LookAtExtensions.h"
#include "Scripts/Core/Extensions/RandomExtensions.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Units/Base/UnitView.h"
#include "Scripts/Units/Base/UnitViewManager.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/UnitFinders/TowerEnemyFinder.h"
#include "Scripts/Abilities/Health.h"

namespace Scripts::TowerDefence::Towers {

using Core::Extensions::LookAtExtensions;
using Core::Extensions::RandomExtensions;
using Progression::GameProgression;
using engine::Vector3;

namespace {
// The gate of a tower without game settings, as a new settings asset has it.
constexpr float DefaultTowerAngleToAttack = 20;

// Drops the height, so that angles and idle points are taken in the ground plane and a target far
// below the turret does not count as off aim.
Vector3 Horizontal(const Vector3& v) { return {v.x, 0, v.z}; }
}  // namespace

// Defaulted here, where EnemyUnit and GameSettings, which the header only forward-declares, are
// complete types.
Tower::Tower() = default;
Tower::~Tower() = default;

Units::EnemyUnit* Tower::CurrentTarget() const { return _currentTarget.Get(); }
Core::GameSettings* Tower::GameSettings() const { return _gameSettings.Get(); }

void Tower::Initialize() {
  engine::IObjectResolver* resolver = ObjectResolver();
  if (resolver == nullptr) {
    engine::Debug::LogError("Tower: initialised before injection; it stays idle", this);
    return;
  }
  // Has to come before UpdateLevel: the first Setup builds the attack with the enemies mask from
  // these settings, and later set-ups do not pass the mask again.
  _gameSettings = &resolver->Resolve<Core::GameSettings>();
  UpdateLevel();
}

void Tower::UpdateLevel() {
  const Progression::SaveKey* key = SaveKey();
  if (key == nullptr) {
    engine::Debug::LogError("Tower: no save key; its level cannot be read", this);
    return;
  }
  int level = 0;
  const engine::Ref<TowerConfig> config = GameProgression::GetLevelConfig(*key, _towerLevels, level);
  _currentLevel = level;
  Setup(config.Get());
}

// Moves from the config in force to the next one. With three levels, a tower at level 2 goes to 3,
// stores 3 and takes the third config; a further call changes nothing.
void Tower::UpLevel() {
  const Progression::SaveKey* key = SaveKey();
  if (key == nullptr) {
    engine::Debug::LogError("Tower: no save key; its level cannot be raised", this);
    return;
  }
  const engine::Ref<TowerConfig> next = GameProgression::GetNextLevelConfig(*key, _towerLevels);
  // At the last level the next config is the one in force, so this returns before the level is
  // raised or stored.
  if (next.Get() == Config()) return;
  ++_currentLevel;
  GameProgression::SetLevel(*key, _currentLevel);
  Setup(next.Get());
}

void Tower::Setup(TowerConfig* config) {
  if (config == Config()) return;
  // On the first set-up there is no view yet and nothing is destroyed.
  if (TowerView* view = View()) engine::Object::Destroy(view->gameObject());
  _config = config;
  _view = engine::Instantiate(config->TowerViewTemplate(), transform());
  InitializeComponents(*config);
  // Set last, so that Update does not run on a tower whose timers and finder are still missing.
  _isSetup = true;
}

void Tower::InitializeComponents(const TowerConfig& config) {
  // The attack doubles as the mark of an earlier set-up: it is created together with the other
  // components and not released while the tower lives.
  if (_attack) {
    // A new level changes the numbers only; the attack, the finder and both intervals stay.
    _damage->Setup(config.DamageSettings());
    _radius->Setup(config.RadiusSettings());
    _attackCooldown->Setup(config.FireCooldownSettings());
    return;
  }
  const Core::GameSettings* settings = GameSettings();
  _damage = std::make_unique<Abilities::Damage>(config.DamageSettings());
  _radius = std::make_unique<Abilities::DetectionRadius>(config.RadiusSettings());
  _attack = std::make_unique<TowerAttack>(this, settings ? settings->EnemiesMask() : engine::LayerMask());
  _attackCooldown = std::make_unique<Abilities::Cooldown::Cooldown>(config.FireCooldownSettings());
  _enemyFinder = std::make_unique<Units::UnitFinders::TowerEnemyFinder>(this, transform(), *_radius);
  // The callbacks capture this, which holds because the timers are members and end with the tower.
  _searchTimer = Core::Components::Timer([this] { SearchTarget(); }, config.CheckForEnemiesCooldown());
  // The idle interval is drawn once from the config's range and then kept, so towers need not
  // change their idle points in step.
  _idleTimer = Core::Components::Timer([this] { SetRandomPointToLookAt(); },
                                       RandomExtensions::Random(config.SetRandomPointToLookAtCooldown()));
  engine::Transform* point = engine::GameObject::Create(LookAtPointName, transform())->transform();
  point->SetLocalPosition(Vector3::zero);
  _lookAtPoint = point;
  // Picks a first point at once; at local zero the point would sit on the tower's own axis and
  // give the turret no direction until the idle timer fires.
  SetRandomPointToLookAt();
}

// Found starts as null, so a search that leaves it untouched also drops the previous target.
void Tower::SearchTarget() {
  Units::EnemyUnit* found = nullptr;
  _enemyFinder->TryFindUnit(found);
  _currentTarget = found;
}

void Tower::SetRandomPointToLookAt() {
  engine::Transform* point = LookAtPoint();
  if (point == nullptr) return;
  // The point lands within one local unit of the tower's origin: a draw of (0.3, 0.8, -0.5)
  // becomes (0.3, 0, -0.5).
  point->SetLocalPosition(Horizontal(engine::Random::insideUnitSphere()));
}

void Tower::Update() {
  if (!_isSetup) return;
  const float dt = engine::Time::deltaTime();
  // Ticked before the target is read, so an enemy found in this frame is aimed at in this frame.
  _searchTimer.Tick(dt);
  _idleTimer.Tick(dt);

  const TowerConfig* config = Config();
  const TowerView* view = View();
  engine::Transform* turret = view ? view->RotatingTurret() : nullptr;
  if (config == nullptr || turret == nullptr) return;

  Units::EnemyUnit* target = CurrentTarget();
  // Killed since the search (by another tower or the hero): its body is no target.
  if (target != nullptr && !target->Health().IsAlive()) {
    _currentTarget = nullptr;
    target = nullptr;
  }
  if (target == nullptr) {
    LookAtRandomPoint(turret, *config);
    return;
  }
  LookAtTarget(turret, *config, *target);
}

void Tower::LookAtRandomPoint(engine::Transform* turret, const TowerConfig& config) {
  const engine::Transform* point = LookAtPoint();
  if (point == nullptr) return;
  // Drawn every frame, so that idle motion is uneven.
  const float speed = RandomExtensions::Random(config.LookAtRandomPointSpeed());
  // The turret's own height replaces the point's, which keeps idle turning level: a turret at
  // height 2 and a point at (1, 0, 1) give (1, 2, 1).
  const Vector3 p = point->position();
  LookAtExtensions::LerpToTarget(turret, Vector3(p.x, turret->position().y, p.z), speed, _clampRotationX);
}

void Tower::LookAtTarget(engine::Transform* turret, const TowerConfig& config, Units::EnemyUnit& target) {
  const Units::Base::UnitViewManager* viewManager = target.ViewManager();
  const Units::Base::UnitView* targetView = viewManager ? viewManager->CurrentView() : nullptr;
  // Aims at the enemy's current view if it has one, otherwise at the unit's own transform.
  const Vector3 targetPosition = targetView ? targetView->transform()->position() : target.transform()->position();
  LookAtExtensions::LerpToTarget(turret, targetPosition, config.LookAtEnemySpeed(), _clampRotationX);

  const Vector3 toTarget = Horizontal(targetPosition - turret->position());
  const Vector3 forward = Horizontal(turret->forward());
  // A vector without horizontal length has no direction to measure. Such a case counts as angle 0,
  // so a target straight below the turret can still be fired at.
  const bool flat = toTarget.sqrMagnitude() == 0.0f || forward.sqrMagnitude() == 0.0f;
  const float angle = flat ? 0.0f : Vector3::Angle(toTarget, forward);
  // Measured after this frame's turn. With a gate of 20, an angle of 20 fires and 25 only keeps
  // turning.
  if (angle > TowerAngleToAttack()) return;
  // InAttack stays true through the cooldown as well, so this single check also limits the rate of
  // fire.
  if (!_attack->InAttack()) _attack->PerformAttackAndAwait();
}

float Tower::TowerAngleToAttack() const {
  const Core::GameSettings* settings = GameSettings();
  return settings ? settings->TowerAngleToAttack() : DefaultTowerAngleToAttack;
}

}  // namespace Scripts::TowerDefence::Towers
