#pragma once
// The scripted player: a small goal-driven controller that plays the level through the input layer
// only, the on-screen joystick and clicks on canvas buttons. Once per frame it reads the scene and
// picks a goal: press the button of a window that is up (a temporary upgrade in turn), fight near
// the enemies while a level or a siege runs, else follow the tutorial's target, unload or pay in what
// it carries, pay into a zone it can afford, start a wave once there is nothing left to buy, or
// gather what the cheapest open zone needs. Everything it goes to is found by its components.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"

namespace engine {
class Component;
class Transform;
class World;
}  // namespace engine
namespace Scripts::Units::Player {
class PlayerUnit;
}
namespace Scripts::TowerDefence::Triggers {
class PurchaseTrigger;
class TowerDefenceTrigger;
class BuildTowerTrigger;
}  // namespace Scripts::TowerDefence::Triggers
namespace Scripts::Buildings::Warehouses {
class Warehouse;
}
namespace Scripts::Buildings::Base {
class Building;
}
namespace Scripts::Sources {
class Source;
}
namespace Scripts::UI::Upgrades {
class Upgrade;
}
namespace Scripts::Money {
enum class ResourceType : int32_t;
}

namespace app::autoplay {

class SceneIndex;

class AutoPlayer {
 public:
  // Idle time spent gathering and paying before the player starts a wave with nothing to buy.
  static constexpr double kBuildUpSeconds = 45;
  static constexpr double kLongestBuildUpSeconds = 150;
  // Longer than a siege's countdown can be.
  static constexpr double kSiegeWaitSeconds = 130;
  static constexpr double kShopRevisitSeconds = 40;
  // Stock of each resource not paid into zones, so that a wave finds something to defend.
  static constexpr int kReserve = 6;

  AutoPlayer(engine::World& world, SceneIndex& scene);

  // After each frame: decides and writes the joystick for the next frame, presses buttons now.
  void Tick(double time);

  // Told of each button the player pressed ("<window>: <button>").
  std::function<void(const std::string&)> onPressed;
  // Told of the shop item about to be bought, just before its buy button is pressed.
  std::function<void(Scripts::UI::Upgrades::Upgrade&)> onBuying;

  const std::string& GoalName() const { return _goalName; }

 private:
  enum class Goal { None, Fight, Quest, Unload, PayIn, Mine, Loose, Source, StartWave, Shop, BuildSpot, Rest };
  // What the tutorial's current target is, read from its components.
  struct Focus {
    engine::Transform* target = nullptr;
    Scripts::TowerDefence::Triggers::TowerDefenceTrigger* wave = nullptr;
    Scripts::TowerDefence::Triggers::PurchaseTrigger* zone = nullptr;
    Scripts::Buildings::Warehouses::Warehouse* store = nullptr;
    Scripts::Sources::Source* source = nullptr;
    engine::Component* shop = nullptr;
  };
  Focus ReadFocus();
  bool CanContribute(const Scripts::TowerDefence::Triggers::PurchaseTrigger& zone);

  bool PressWindowButtons();
  // In an open shop window: each tab, each item selected and bought while the buy button allows,
  // then closed. One press per half second, as a finger.
  bool UseShopWindow();
  // A shop's entry zone to walk into, any or only the one given.
  bool TryVisitShop(engine::Component* only = nullptr);
  std::vector<engine::Component*> ShopEntries();
  engine::Component* ShopEntryOf(const Scripts::Buildings::Base::Building& building);
  bool TryBuildTower();
  // A carried item of the type has somewhere to go: a store with room, or a zone that wants it.
  bool CanPlace(Scripts::Money::ResourceType type);
  // The trash's pad while there is no trash: bought like a tutorial step.
  Scripts::TowerDefence::Triggers::PurchaseTrigger* TrashPad();
  Scripts::TowerDefence::Triggers::BuildTowerTrigger* SpotWanting(Scripts::Money::ResourceType type);
  void Fight();
  void ChooseIdleGoal();
  bool GoalStillHolds();
  void Steer();
  // Walks toward the point, standing still once within `within`.
  void WalkTo(const engine::Vector3& point, float within);
  void StandStill();
  void SetGoal(Goal goal, engine::Component* target, const engine::Vector3& point, float within, const char* name);
  bool TryPickUpNearby();
  bool TryPickUpLoose(Scripts::Money::ResourceType type, float radius);
  bool TryUnloadOrPay();
  bool TryPayFromWallets();
  // Asked by the tutorial: without the build-up time, still waiting for the stores to fill.
  bool TryStartWave(bool asked);
  bool TryGather();
  bool TryGather(Scripts::Money::ResourceType type);
  Scripts::Units::Player::PlayerUnit* Hero();

  engine::World& _world;
  SceneIndex& _scene;
  double _now = 0;
  Goal _goal = Goal::None;
  std::string _goalName = "none";
  engine::Ref<engine::Component> _target;
  engine::Vector3 _point;
  float _within = 0.3f;
  double _goalSince = 0;
  double _lastProgress = 0;
  int _progressMark = 0;  // what the goal watches (carried items, remaining cost); a change is progress
  // The quest target last dwelt at, so that its economy can take over once the player has been there.
  engine::Ref<engine::Transform> _questVisited;
  double _idleSince = 0;
  double _nextWaveTry = 0;
  bool _wasIdle = false;
  // Getting round what blocks the way.
  engine::Vector3 _lastPosition;
  double _lastMoveCheck = 0;
  double _detourUntil = 0;
  int _detours = 0;
  int _upgradeChoice = 0;
  // The tutorial's zone, and the resource its current step asks to store (-1: none).
  engine::Ref<Scripts::TowerDefence::Triggers::PurchaseTrigger> _focusZone;
  int _hoard = -1;
  bool _payingFromWallets = false;
  bool _sawSiege = false;
  // The shop visit: the step within the open window, and when each shop was last visited.
  size_t _shopTab = 0;
  size_t _shopStep = 0;
  double _nextShopPress = 0;
  std::vector<std::pair<engine::Ref<engine::Component>, double>> _shopsVisited;
};

}  // namespace app::autoplay
