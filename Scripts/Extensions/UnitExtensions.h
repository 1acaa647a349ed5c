#pragma once
// Scene-wide operations over the registries of live enemies, loose carried items and pickups.
#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/World.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"

namespace Scripts::HitMessages {
class HitMessage;
}
namespace Scripts::Markers {
class MarkersManager;
}
namespace Scripts::Units {
class EnemyUnit;
}
namespace Scripts::Units::Base {
class Unit;
}

namespace Scripts::Extensions {

// The enemy-count event of the current world.
class UnitExtensionsEvents : public engine::WorldService {
 public:
  explicit UnitExtensionsEvents(engine::World&) {}
  engine::Event<int> EnemiesCountChanged;
};

class UnitExtensions {
 public:
  // Carries the number of enemies in AllEnemies after an enemy joined or left it.
  static engine::Event<int>& EnemiesCountChanged();
  static void RaiseEnemiesCountChanged(int count);

  // Removes every registered enemy without a death (so without loot): each is flagged InDestroying,
  // its tweens killed, its turning and its agent switched off, and it is scaled out over 0.3 s and
  // then destroyed. Used when a level or a siege is lost.
  static void DestroyEnemies();
  // A copy of the template at the unit's position plus a random point within 0.75, moved by offset,
  // playing the message (in the colour when one is given). A missing unit or template is logged and
  // gives nullptr.
  static HitMessages::HitMessage* PlayHitMessage(const Units::Base::Unit* unit,
                                                 HitMessages::HitMessage* hitMessageTemplate,
                                                 const std::string& message, const engine::Vector3& offset,
                                                 std::optional<engine::Color> color = std::nullopt);
  // True when no registered enemy is alive (also for none).
  static bool AreAllEnemiesDead();
  static int GetEnemiesCountWithEnabledMarker();
  // Gives the enemy a stealing arrow pointing at it and lets its arrow visibility decide whether it shows.
  static void AddDirectionArrow(Units::EnemyUnit* enemy, Markers::MarkersManager& markersManager);

  // Loose items are those both animated and destroyable by time.
  static void HideAllUnusedIdlerItems();
  static void ShowAllUnusedIdlerItems();
  static void DestroyAllExperiencePickups();
};

}  // namespace Scripts::Extensions
