/*
 * Carries out an enemy's death in two stages. OnDeath does the immediate part: it marks the enemy,
 * drops pickups, settles the stolen items and removes the display, effects and arrow.
 * PlayDeathAnimation shuts the body down, waits out the delay and destroys it. Stolen items either
 * go straight into the player's resources or jump into the world and then fly to the player, where
 * they are added on landing.
 */
#include "Scripts/Units/Enemies/EnemyDeath.h"

#include <memory>
#include <vector>

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Transform.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Rendering/Animator.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Rendering/Shader.h"
#include "Scripts/Animations/AnimatorHashes.h"
#include "Scripts/Attacks/Visitors/UnitAttackVisitor.h"
#include "Scripts/Core/Extensions/DelayExtensions.h"
#include "Scripts/Core/Extensions/RandomExtensions.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Money/EconomyLedger.h"
#include "Scripts/Pickups/Pickup.h"
#include "Scripts/Pickups/PickupResult.h"
#include "Scripts/Units/Base/Configs/EnemyConfig.h"
#include "Scripts/Units/Base/UnitViewManager.h"
#include "Scripts/Units/Enemies/Impacts/EnemyImpactsManager.h"
#include "Scripts/Units/Enemies/StolenResources.h"
#include "Scripts/Units/EnemyUnit.h"
#include "Scripts/Units/Player/PlayerResources.h"
#include "Scripts/Units/Player/PlayerUnit.h"
#include "Scripts/Units/UnitAgent.h"
#include "Scripts/Units/UnitLookAt.h"

namespace Scripts::Units::Enemies {

using Core::Extensions::DelayExtensions;
using Core::Extensions::RandomExtensions;

namespace {
// The config's return of stolen items, or its defaults on an enemy set up without one.
struct StolenItemValues {
  explicit StolenItemValues(const Base::Configs::EnemyConfig* config) {
    if (config == nullptr) return;
    spreadRadius = config->StolenItemSpreadRadius();
    dropDuration = config->StolenItemDropDuration();
    flyDelay = config->StolenItemFlyToPlayerDelay();
    flyDuration = config->StolenItemFlyToPlayerDuration();
    jumpPower = config->StolenItemJumpPower();
  }
  engine::Vector2 spreadRadius{1, 4};
  float dropDuration = 0.4f;
  float flyDelay = 0.1f;
  float flyDuration = 0.4f;
  float jumpPower = 1;
};
}  // namespace

const int EnemyDeath::OutlineWidth = engine::Shader::PropertyToID("_OutlineWidth");

EnemyDeath::EnemyDeath(EnemyUnit& enemyUnit, Player::PlayerUnit* playerUnit, const EnemyDeathSettings& deathSettings,
                       Scripts::Attacks::Visitors::UnitAttackVisitor* attackVisitor, Levels::Game* game)
    : UnitDeath(enemyUnit),
      _enemyUnit(&enemyUnit),
      _playerUnit(playerUnit),
      _deathSettings(deathSettings),
      _attackVisitor(attackVisitor),
      _game(game),
      _cancellationToken(enemyUnit.destroyCancellationToken()) {}

void EnemyDeath::OnDeath() {
  EnemyUnit* enemy = _enemyUnit.Get();
  if (enemy == nullptr) return;
  // Set first, so that DamagePlayerTrigger already ignores contacts while the rest of the death
  // runs.
  enemy->SetInDestroying(true);
  DropPickups();
  // Comes before PlayDeathAnimation, so the stolen items are returned or detached before that task
  // calls UnsetAll on the inventory.
  DropStolenResources();
  PlayDeathAnimation(_enemyUnit, _deathSettings, _cancellationToken).Forget();
  enemy->DisposeHealthDisplay();
  if (Impacts::EnemyImpactsManager* impacts = enemy->EnemyImpactsManager()) impacts->DestroyEffects();
  enemy->RemoveDirectionArrow();
}

void EnemyDeath::DropPickups() {
  EnemyUnit* enemy = _enemyUnit.Get();
  const Base::Configs::EnemyConfig* config = enemy->EnemyConfig();
  Pickups::Pickup* pickupTemplate = config ? config->PickupOnDeathTemplate() : nullptr;
  if (pickupTemplate == nullptr) return;
  // Experience is recognised by the type of the template's result. A template with another result,
  // or with none, drops in every game state.
  const bool isExperience = dynamic_cast<Pickups::ExperiencePickupResult*>(pickupTemplate->Result()) != nullptr;
  const bool inTowerDefence = _game != nullptr && _game->CurrentState() == Levels::Game::State::TowerDefence;
  if (isExperience && !inTowerDefence) return;
  for (int i = 0; i < config->PickupSpawnCount(); ++i) {
    // Drawn anew for each copy, so several pickups of one enemy land at different distances.
    const float radius = RandomExtensions::Random(config->PickupSpawnRadius());
    Pickups::Pickup* pickup =
        engine::Instantiate(pickupTemplate, enemy->transform()->position(), engine::Quaternion::identity);
    SpawnItem(pickup->transform(), true, radius, 0.4f, 1);
    pickup->SetOwner(enemy);
  }
}

void EnemyDeath::DropStolenResources() {
  EnemyUnit* enemy = _enemyUnit.Get();
  Player::PlayerUnit* hero = _playerUnit.Get();
  const Scripts::Attacks::Visitors::UnitAttackVisitor* visitor = _attackVisitor.Get();
  // Only the last attacker decides. Without a hero or a visitor the kill counts as someone else's,
  // and the items take the direct path below.
  const bool killedByHero =
      hero != nullptr && visitor != nullptr && visitor->LastAttacker() == static_cast<engine::Object*>(hero);
  const std::vector<engine::Ref<Idler::IdlerItem>>& stolen = enemy->StolenResources().StolenResourcesList();

  if (!killedByHero) {
    // A false result from AddResource means the item was not taken in, and the ledger then records
    // one lost unit of its type.
    if (hero != nullptr)
      for (const engine::Ref<Idler::IdlerItem>& ref : stolen)
        if (Idler::IdlerItem* item = ref.Get(); item && !hero->Resources().AddResource(*item))
          Money::EconomyLedger::Note(Money::EconomyFlow::Lost, item->ResourceType(), 1, "returned over capacity",
                                     enemy->GetInstanceID());
    // Reached with or without a hero; the direct path never puts the items into the world.
    enemy->Inventory().Clear();
    return;
  }

  const StolenItemValues values(enemy->EnemyConfig());
  for (const engine::Ref<Idler::IdlerItem>& ref : stolen) {
    Idler::IdlerItem* item = ref.Get();
    if (item == nullptr) continue;
    const float radius = RandomExtensions::Random(values.spreadRadius);
    engine::Transform* transform = item->transform();
    // Ends any tween still running on the item, which would otherwise compete with the jump for
    // its position.
    engine::Tween::Kill(transform);
    // Detached with its world position kept; an item still parented to the enemy would be
    // destroyed together with the body.
    transform->SetParent(nullptr, true);
    // The flight starts once, whether the jump lands or is cut short.
    auto started = std::make_shared<bool>(false);
    // Captures references and copied numbers instead of this, because the callback may run after
    // the death object is gone.
    auto fly = [started, item = engine::Ref<Idler::IdlerItem>(item), hero = _playerUnit,
                delay = values.flyDelay, duration = values.flyDuration, power = values.jumpPower] {
      if (*started) return;
      *started = true;
      FlyToPlayer(item, hero, delay, duration, power).Forget();
    };
    // SpawnItem links the jump to the enemy, so removing the body in mid-jump kills the tween, and
    // OnKill still sends the item on its way. After a normal landing the shared flag makes a
    // following kill do nothing.
    SpawnItem(transform, false, radius, values.dropDuration, values.jumpPower)
        .OnComplete(fly)
        .OnKill(fly);
  }
}

engine::Tween EnemyDeath::SpawnItem(engine::Transform* item, bool fromTemplate, float radius, float duration,
                                    float jumpPower) {
  EnemyUnit* enemy = _enemyUnit.Get();
  const Base::Configs::EnemyConfig* config = enemy->EnemyConfig();
  const engine::Vector3 offset = config ? config->PickupSpawnOffset() : engine::Vector3::zero;
  engine::Vector3 direction = engine::Random::insideUnitSphere();
  // A random vector too close to zero has no usable direction, so the landing point becomes the
  // enemy's position plus the offset.
  direction = direction.magnitude() > 0.00001f ? direction.normalized() : engine::Vector3::zero;
  const engine::Vector3 origin = enemy->transform()->position();
  // Only x and z of the three-dimensional direction are used, so radius is the upper limit of the
  // horizontal distance before the offset: direction (0.6, 0.8, 0) with radius 2 lands 1.2 away.
  const engine::Vector3 point(origin.x + direction.x * radius + offset.x, 0.5f,
                              origin.z + direction.z * radius + offset.z);
  if (fromTemplate) {
    // The full scale has to be read before it is set to zero, as it is the target the item grows
    // back to.
    const engine::Vector3 scale = item->localScale();
    item->SetLocalScale(engine::Vector3::zero);
    engine::Tween::Scale(item, scale, 0.25f).SetEase(engine::Ease::InOutSine).SetLink(item->gameObject());
  }
  return engine::Tween::Jump(item, point, jumpPower, 1, duration).SetLink(enemy->gameObject());
}

engine::Task<void> EnemyDeath::FlyToPlayer(engine::Ref<Idler::IdlerItem> item, engine::Ref<Player::PlayerUnit> hero,
                                           float delay, float duration, float jumpPower) {
  if (delay > 0) {
    // Not tied to anyone's life: the item and the hero are checked after the wait instead.
    const bool cancelled = co_await DelayExtensions::DelayCancelled(delay, engine::CancellationToken::None());
    if (cancelled) co_return;
    if (item.Get() == nullptr || hero.Get() == nullptr) co_return;
  }
  Idler::IdlerItem* flying = item.Get();
  Player::PlayerUnit* target = hero.Get();
  // Repeats the check for a delay of zero or less, which skips the whole block above.
  if (flying == nullptr || target == nullptr) co_return;
  engine::Transform* transform = flying->transform();
  // Clears what is left of the drop jump. If this triggers its kill callback, the flag set in
  // DropStolenResources prevents a second flight.
  engine::Tween::Kill(transform);
  // As a child of the hero the item follows him while it flies, and the local jump ends one unit
  // above his origin wherever he has moved.
  transform->SetParent(target->transform(), true);
  // The shrinking fills the second half of the flight: a duration of 0.4 means a wait of 0.2
  // seconds and then 0.2 seconds of scaling.
  engine::Tween::Scale(transform, 0.0f, duration * 0.5f).SetDelay(duration * 0.5f).SetLink(flying->gameObject());
  engine::Tween::LocalJump(transform, engine::Vector3(0, 1, 0), jumpPower, 1, duration)
      .SetLink(flying->gameObject())
      .OnComplete([item, hero] {
        // Item and hero are looked up again on landing, since either may have been destroyed
        // during the flight.
        Idler::IdlerItem* landed = item.Get();
        if (landed == nullptr) return;
        Player::PlayerUnit* owner = hero.Get();
        // Without an owner the item is removed uncounted; with one it is removed only once
        // AddResource has accepted it.
        if (owner == nullptr || owner->Resources().AddResource(*landed)) {
          engine::Object::Destroy(landed->gameObject());
          return;
        }
        // No warehouse had room: the item stays in the world for later, at the hero's feet.
        engine::Transform* t = landed->transform();
        // The flight left the item parented to the hero and scaled to zero, so both are undone to
        // make it visible in the world again.
        t->SetParent(nullptr, true);
        t->SetLocalScale(landed->RegularScale());
        landed->SetAnimate(true);
        if (engine::Collider* collider = landed->Collider()) collider->SetEnabled(true);
      });
}

// The parameters are taken by value, so the coroutine owns them across the wait and does not need
// the EnemyDeath object to stay alive.
engine::Task<void> EnemyDeath::PlayDeathAnimation(engine::Ref<EnemyUnit> enemyRef, EnemyDeathSettings settings,
                                                  engine::CancellationToken token) {
  EnemyUnit* enemy = enemyRef.Get();
  if (enemy == nullptr) co_return;
  if (engine::Animator* animator = enemy->Animator()) {
    animator->SetFloat(Animations::AnimatorHashes::Movement, 0);
    // A transition time of zero on layer 0 switches to the death animation without blending.
    animator->CrossFade(Animations::AnimatorHashes::Death, 0, 0);
  }
  if (UnitAgent* agent = enemy->Agent()) agent->DisableAgentAggressive();
  if (UnitLookAt* lookAt = enemy->LookAt()) lookAt->SetIsEnabled(false);
  if (engine::Collider* collider = enemy->GetCollider()) collider->SetEnabled(false);
  enemy->Inventory().UnsetAll();
  enemy->Unselect();
  if (const Base::UnitViewManager* view = enemy->ViewManager()) {
    for (const engine::Ref<engine::Renderer>& rendererRef : view->Renderers()) {
      engine::Renderer* renderer = rendererRef.Get();
      if (renderer == nullptr) continue;
      for (engine::Material* material : renderer->materials()) {
        if (material == nullptr) continue;
        material->SetFloat(OutlineWidth, 0);
        // The colour tween runs on after this loop, so it keeps a reference and checks it at each
        // step instead of holding the raw pointer.
        engine::Ref<engine::Material> tinted(material);
        engine::Tween::To([tinted] { return tinted.Get() ? tinted.Get()->color() : engine::Color(); },
                          [tinted](engine::Color color) {
                            if (engine::Material* m = tinted.Get()) m->SetColor(color);
                          },
                          settings.ColorOnDeath(), settings.LerpColorDuration())
            .SetLink(enemy->gameObject());
      }
    }
  }
  // The token belongs to the enemy, so if the object is destroyed earlier by other means, the task
  // ends here. With the default settings the body stays 2 seconds, of which the colour change
  // takes the first 0.4.
  const bool cancelled = co_await DelayExtensions::DelayCancelled(settings.DestroyDelay(), token);
  if (cancelled) co_return;
  EnemyUnit* body = enemyRef.Get();
  if (body == nullptr) co_return;
  // The last carrier leaving with nothing in stock loses the level; nothing else would notice.
  body->ReleaseStolenResources();
  // Looked up once more in case releasing the resources has already led to the enemy's removal.
  if (EnemyUnit* still = enemyRef.Get()) engine::Object::Destroy(still->gameObject());
}

}  // namespace Scripts::Units::Enemies
