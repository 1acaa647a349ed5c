/*
 * Runs the hero's aiming and shooting while this state is active. OnEnter restarts the aim,
 * selects the target and adds the slowdown; OnRun turns the view, follows changes of target and
 * then passes a row of gates before asking the weapon to attack; OnExit takes back the slowdown
 * and the selection. The aim flag stays set on exit, and the walking state clears it when it is
 * entered.
 */
#include "Scripts/Units/Player/States/AttackEnemyState.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Scripts/Abilities/Speed.h"
#include "Scripts/Core/Extensions/VectorExtensions.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/Player/PlayerViewController.h"
#include "Scripts/Weapons/UnitWeaponAttack.h"
#include "Scripts/Weapons/Weapon.h"
#include "Scripts/Abilities/Health.h"

namespace Scripts::Units::Player::States {

using Base::Configs::PlayerConfig;

namespace {
// The aim timer stops a little past the gate so it never grows without bound.
constexpr float kMaxDurationFactor = 1.1f;
}  // namespace

AttackEnemyState::AttackEnemyState(PlayerUnit& player, PlayerConfig& config, std::function<EnemyUnit*()> getTarget)
    : _player(&player),
      _config(&config),
      _getTarget(std::move(getTarget)),
      _speedModifier(
          std::make_shared<Abilities::Modifiers::MultiplierModifier>(config.MovementSettings().SpeedMultiplierOnAttack())) {}

EnemyUnit* AttackEnemyState::CurrentEnemy() const { return _currentEnemy.Get(); }

void AttackEnemyState::OnEnter() {
  const PlayerConfig* config = _config.Get();
  _duration = 0;
  // For an aiming time of 0.5 s the timer stops counting once it reaches 0.55 s, so it does get
  // past the gate in OnRun. A time of 0 leaves both at 0 and the gate open at once.
  _maxDuration = config ? config->TimeToApplyAimingAnimation() * kMaxDurationFactor : 0;
  PlayerViewController& view = _player->ViewController();
  // Starting from 0 with a target of 1 makes the blend run anew on each entry: StateChanged holds
  // shots back until the factor is above 0.8.
  view.SetStateFactor(0);
  view.SetEnterAim(true);
  _currentEnemy = nullptr;
  Select(_getTarget ? _getTarget() : nullptr);
  _player->Speed().SpeedModifiers().push_back(_speedModifier);
  // The walk factor is scaled and capped by the same multiplier as the speed, so the walk
  // animation slows along with him.
  view.Setup(1, _speedModifier->Multiplier());
}

void AttackEnemyState::OnRun() {
  const PlayerConfig* config = _config.Get();
  if (config == nullptr) return;
  const float deltaTime = engine::Time::deltaTime();
  if (_duration < _maxDuration) _duration += deltaTime;

  LookAtEnemy(*config, deltaTime);

  EnemyUnit* target = _getTarget ? _getTarget() : nullptr;
  if (target != _currentEnemy.Get()) {
    // The old enemy may be destroyed by now, in which case the reference is null and there is no
    // selection to remove.
    if (EnemyUnit* old = _currentEnemy.Get()) old->Unselect();
    Select(target);
  }

  EnemyUnit* enemy = _currentEnemy.Get();
  // A target destroyed or killed since the last search is not shot.
  if (enemy == nullptr || !enemy->Health().IsAlive()) return;
  if (_duration < config->TimeToApplyAimingAnimation()) return;
  if (_directionEqualityPercent < config->MinLookAtEnemyPercentToAttack()) return;
  if (!_player->ViewController().StateChanged()) return;
  Weapons::UnitWeaponAttack& weaponAttack = _player->WeaponAttack();
  if (!weaponAttack.HasWeapon()) return;
  if (Weapons::Weapon* weapon = weaponAttack.CurrentWeapon()) weapon->TryPerformAttack(enemy);
}

void AttackEnemyState::OnExit() {
  _player->ViewController().SetStateFactor(0);
  Abilities::Modifiers::ModifierList& modifiers = _player->Speed().SpeedModifiers();
  // The list holds the same shared pointer that OnEnter added, so this removes this state's
  // modifier and leaves others alone, even those with an equal multiplier.
  modifiers.erase(std::remove(modifiers.begin(), modifiers.end(), _speedModifier), modifiers.end());
  if (EnemyUnit* enemy = _currentEnemy.Get()) enemy->Unselect();
}

void AttackEnemyState::LookAtEnemy(const PlayerConfig& config, float deltaTime) {
  const EnemyUnit* enemy = _currentEnemy.Get();
  engine::Transform* view = _player->ViewTransform();
  if (enemy == nullptr || view == nullptr) return;
  const engine::Vector3 toEnemy =
      Core::Extensions::VectorExtensions::Direction(view->position(), enemy->transform()->position());
  const engine::Vector3 forward = view->forward();
  // Facing the enemy gives 1, a right angle 0.5 and facing away 0. It is measured before this
  // frame's turn, so the gate in OnRun sees the facing the frame began with.
  _directionEqualityPercent = (engine::Vector3::Dot(forward.normalized(), toEnemy.normalized()) + 1) / 2;
  if (toEnemy.x == 0 || toEnemy.z == 0) return;

  const float step = config.MovementSettings().LerpSpeedLookAt() * deltaTime;
  // The height is dropped from the goal, so an enemy above or below him does not tilt the view
  // toward it.
  view->SetForward(engine::Vector3::Slerp(forward, engine::Vector3(toEnemy.x, 0, toEnemy.z), step));
  engine::Vector3 euler = view->localEulerAngles();
  euler.y += step * _player->WeaponAttack().AimingOffsetY();
  view->SetLocalEulerAngles(euler);
}

void AttackEnemyState::Select(EnemyUnit* enemy) {
  _currentEnemy = enemy;
  if (enemy != nullptr) enemy->Select();
}

}  // namespace Scripts::Units::Player::States
