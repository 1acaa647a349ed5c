#pragma once
// The play-through's economy audit. It listens to the game's economy ledger and, at each check,
// compares what the level holds with what the ledger explains:
//   per stored resource, stock + carried + loose (+ loot on its way back) =
//     restored + created - consumed - lost; crystals likewise;
//   every pay-in zone's remaining cost only falls, reaches zero once, and what was noted as paid into
//   it is exactly what its cost fell by; it is bought at most once;
//   every shop charge comes with exactly one purchase or level-up in the same frame and back;
//   stored levels and indices stay in range; every live item is in one place (one slot, loose, or one
//   flight that ends); item and pickup counts stay bounded.
// A violation names the game time, the rule and the numbers.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Money/EconomyLedger.h"

namespace engine {
class World;
}
namespace Scripts::TowerDefence::Triggers {
class PurchaseTrigger;
}
namespace Scripts::Idler {
class IdlerItem;
}

namespace app::autoplay {

class SceneIndex;

const char* ResourceName(Scripts::Money::ResourceType type);

class EconomyAudit {
 public:
  static constexpr int kTypes = 4;
  // How long an item may be on its way (a flight, a shrink) before it counts as lost in the scene.
  static constexpr double kMaxFlightSeconds = 10;
  static constexpr int kMaxItems = 600;
  static constexpr int kMaxPickups = 600;

  // What the level holds of each resource, by place.
  struct Holdings {
    std::array<int, kTypes> stock{};    // crystals: the wallet
    std::array<int, kTypes> carried{};  // in the stacks of the hero, workers and thieves
    std::array<int, kTypes> loose{};
    std::array<int, kTypes> flying{};   // unspent items on their way (loot flying back to the hero)
    int Total(size_t type) const { return stock[type] + carried[type] + loose[type] + flying[type]; }
  };

  EconomyAudit(engine::World& world, SceneIndex& scene);
  EconomyAudit(const EconomyAudit&) = delete;
  EconomyAudit& operator=(const EconomyAudit&) = delete;

  // Takes what the level holds now as restored and starts listening. Once the game scope is built.
  void Start(double time);
  bool Started() const { return _started; }
  // One check of every rule; violations are kept (and returned as lines).
  void Check(double time);
  // Called after every frame: pairs shop charges with purchases and watches flights.
  void AfterFrame(double time);
  // A shop item was bought or levelled up this frame (storage level-ups it sees itself).
  void NoteShopPurchase() { ++_shopPurchasesThisFrame; }

  Holdings Observe();
  const std::vector<std::string>& Violations() const { return _violations; }
  int Checks() const { return _checks; }
  const std::array<int, kTypes>& Restored() const { return _restored; }
  int Created(size_t type) const { return _created[type]; }
  int Consumed(size_t type) const { return _consumed[type]; }
  int Lost(size_t type) const { return _lost[type]; }

 private:
  struct Zone {
    engine::Ref<Scripts::TowerDefence::Triggers::PurchaseTrigger> trigger;
    std::array<int, kTypes> remaining{};
    std::array<int, kTypes> paidSinceSeen{};  // noted payments since it was first seen
    std::array<int, kTypes> remainingWhenSeen{};
    int zeroes = 0;     // times its remaining cost reached zero
    int purchases = 0;  // Purchased raised
    bool refunded = false;
    engine::ScopedConnection purchased;
  };

  void OnNoted(const Scripts::Money::EconomyEntry& entry);
  void Fail(double time, const std::string& rule, const std::string& numbers);
  void FindZones();
  void CheckConservation(double time);
  void CheckZones(double time);
  void CheckRanges(double time);
  void CheckPlaces(double time);
  static std::array<int, kTypes> Remaining(const Scripts::TowerDefence::Triggers::PurchaseTrigger& zone);

  engine::World& _world;
  SceneIndex& _scene;
  bool _started = false;
  int _checks = 0;
  std::array<int, kTypes> _restored{};
  std::array<int, kTypes> _created{};
  std::array<int, kTypes> _consumed{};
  std::array<int, kTypes> _lost{};
  std::vector<Zone> _zones;
  std::map<int, size_t> _zoneBySite;
  // Payments noted at a zone not yet seen, kept until it is.
  std::map<int, std::array<int, kTypes>> _unseenPayments;
  int _shopChargesThisFrame = 0;
  std::map<int, int> _containerLevels;  // storage levels as last seen, by container
  int _shopPurchasesThisFrame = 0;
  // Items not in a slot and not loose, with the time they were first seen so.
  std::map<int, double> _inFlightSince;
  std::vector<std::string> _violations;
  engine::ScopedConnection _noted;
  double _now = 0;
};

}  // namespace app::autoplay
