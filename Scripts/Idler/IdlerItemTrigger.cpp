/*
 * Copies the item template into the stack of a hero inside the trigger until _count runs out.
 * OnTriggerStay acts only once Update has run the pause down, and AddItemToUnit restarts that
 * pause after each item. A count of 3 with a 0.5 s pause takes about 1 s.
 */
#include "Scripts/Idler/IdlerItemTrigger.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Idler/IdlerInventory.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Idler {

void IdlerItemTrigger::Awake() {
  _regularScale = transform()->localScale();
  if (auto* collider = GetComponent<engine::Collider>()) collider->SetIsTrigger(true);
}

// Runs on below zero while idle; only its sign matters.
void IdlerItemTrigger::Update() { _blockedTimer -= engine::Time::deltaTime(); }

void IdlerItemTrigger::OnTriggerStay(engine::Collider* other) {
  if (IsBlocked() || _count <= 0 || other == nullptr) return;
  auto* player = other->gameObject()->GetComponent<Units::Player::PlayerUnit>();
  if (player == nullptr) return;
  AddItemToUnit(player->Inventory());
}

void IdlerItemTrigger::AddItemToUnit(IdlerInventory& inventory) {
  // A full stack costs neither count nor pause, so the next OnTriggerStay tries again.
  if (!inventory.TryPopulateByTemplate(_idlerItem.Get(), transform()->position() + _spawnItemOffset, 0.5f)) return;
  --_count;
  _blockedTimer = _getItemBetweenDuration;
  if (_count > 0) return;

  // Stops further contacts while the empty pile shrinks.
  if (auto* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
  engine::Ref<engine::GameObject> self(gameObject());
  engine::Tween::Scale(transform(), engine::Vector3::zero, 0.5f)
      .SetEase(engine::Ease::InOutBounce)
      .SetLink(gameObject())
      .OnComplete([self] {
        if (engine::GameObject* go = self.Get()) engine::Object::Destroy(go);
      });
}

}  // namespace Scripts::Idler
