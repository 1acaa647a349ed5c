#pragma once
// LootableDefinition: one loot kind (a currency) of the economy kit. Its guid keys the stored
// balances of every account ("__inventory_" + guid for the wallet). It also owns the in-world side of
// its pickups: taking them from the template pool, their hop into the world and flight into a
// collector, and the flying-items animation that accompanies a payment (which shows items only;
// balances are changed by the caller).
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Sprite.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/SettingsAssetWithGuid.h"

namespace ZorrelCommons::Runtime::Looting {

class ModelLootable;

class LootableDefinition : public ZorrelCore::Utils::SettingsAssetWithGuid {
 public:
  static constexpr int MaxAnimatedItems = 50;
  static constexpr int FirstItemDelayMs = 100;

  // "template" in content; the word is taken in C++.
  engine::Ref<ModelLootable> lootTemplate;
  engine::Ref<engine::Sprite> icon;
  // The sprite's name in the rich-text sprite sheet.
  std::string iconLabel;

  template <class V>
  void Fields(V& v) {
    SettingsAssetWithGuid::Fields(v);
    v("template", lootTemplate);
    v("icon", icon);
    v("iconLabel", iconLabel);
  }

  std::string RichTextIcon() const { return "<sprite name=" + iconLabel + ">"; }

  // A pickup from the pool, reset (this kind, scale one, no rotation) and not yet lootable. Null when
  // the template is missing.
  ModelLootable* SpawnInactive();

  // Hops a pickup from `from` to `to` (0.3 s, arc height 2); it becomes lootable when it lands.
  void Spawn(const engine::Vector3& from, const engine::Vector3& to);
  // Takes the pickup out of the lootable set at once and flies it into target (0.3 s, followed each
  // frame), then pools it and, when asked and a vibration service exists, pulses Medium.
  void Remove(ModelLootable* pickup, engine::Transform* target, bool vibrate);

  // Shows min(amount, 50) items flying from src to dest, the first after 100 ms of real time and each
  // next one a fifth sooner than the one before (down to 4 ms). Not awaited.
  void Animate(int amount, engine::Transform* src, engine::Transform* dest);
  // One flying item from `from` over a random high point to `to` (positions read now).
  void Animate(engine::Transform* from, engine::Transform* to);
};

}  // namespace ZorrelCommons::Runtime::Looting
