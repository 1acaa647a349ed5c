#pragma once
// A building that holds stock of one resource: the warehouses and the mines. Once built it makes its
// stock for the current storage level, lets the kind set itself up and joins the scene's registry of
// containers, which answers the level flow's and the thieves' stock questions.
#include <memory>

#include "Engine/Content/References.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Rendering/Sprite.h"
#include "Scripts/Abilities/Resource.h"
#include "Scripts/Animations/AnimationSettings.h"
#include "Scripts/Buildings/Base/Building.h"
#include "Scripts/Buildings/UI/UiUpgradeResourceContainerButton.h"
#include "Scripts/Core/Components/Timer.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Money/ResourceType.h"

namespace Scripts::Idler {
class IdlerItem;
}
namespace Scripts::Units::Enemies {
class EnemyArrivalPoints;
}
namespace Scripts::Units::Player {
class PlayerUnit;
}
namespace Scripts::Buildings {
class ResourceContainers;
}

namespace Scripts::Buildings::Base {

class ResourceContainer : public Building {
 public:
  Money::ResourceType ResourceType() const { return _resourceType; }
  // The stock; none until the container is initialised (once built).
  Abilities::Resource* Resource() const { return _resource.get(); }
  engine::Sprite* UpgradeIcon() const { return _upgradeIcon.Get(); }
  engine::Transform* UpgradeButtonPoint() const { return _upgradeButtonPoint.Get(); }
  // Where the floating upgrade button hangs and the hero's distance to it is measured: the button
  // point, or the building itself when none is set.
  engine::Transform* ButtonPoint() const;
  // The floating storage-upgrade button; none without a button template or before the building is built.
  UI::UiUpgradeResourceContainerButton* UpgradeButton() const;
  bool Initialized() const { return _initialized; }
  // The passed-levels count as this container last heard of it (each won level adds one).
  int PassedLevelsCount() const { return _passedLevelsCount; }

  // Makes the stock, sets the kind up, makes the upgrade button and registers with the scene's
  // containers. Once.
  void Initialize() override;
  // Every 0.33 s: in the idle state, with the popup closed, enough levels won and a level to go, the
  // button shows while the hero is within its distance of the button point; out of idle it hides.
  void CheckDistance();

  virtual int GetCurrentLevel() const = 0;
  virtual int GetMaxLevel() const = 0;
  bool IsMaxLevel() const { return GetCurrentLevel() >= GetMaxLevel(); }
  // What thieves use: where they stand, what they face, and the item a theft carries off (made from
  // the template at the spawn point).
  virtual Units::Enemies::EnemyArrivalPoints* GetEnemyArrivalPoints() const = 0;
  virtual engine::Transform* GetEnemyPointToLookAt() const = 0;
  virtual Idler::IdlerItem* GetIdlerItemTemplate() const = 0;
  virtual engine::Transform* GetIdlerItemSpawnPoint() const = 0;
  // Thieves skip a container that offers no slot to stand at.
  bool HasArrivalSlots() const;

  // Called by a thief at each theft.
  void Shake();

  void Start() override;
  void Update() override;

  template <class V>
  void Fields(V& v) {
    Building::Fields(v);
    v("_resourceType", _resourceType);
    v("_upgradeIcon", _upgradeIcon);
    v("_upgradeButtonTemplate", _upgradeButtonTemplate);
    v("_upgradeButtonPoint", _upgradeButtonPoint);
    v("_passedLevelsToEnableButton", _passedLevelsToEnableButton);
    v("_distanceToEnableButton", _distanceToEnableButton);
    v("_shakeOnStealing", _shakeOnStealing);
    v("_shakeSettings", _shakeSettings);
  }

 protected:
  // The stock for the current storage level.
  virtual std::unique_ptr<Abilities::Resource> CreateResource() = 0;
  // The kind's set-up, inside Initialize once the stock exists.
  virtual void OnResourceContainerInitialized() {}
  virtual void OnUpdate(float) {}
  virtual void OnDestroyOverride() {}
  virtual void ShakeView(const Animations::ShakeSettings& settings) = 0;
  void OnDestroyed() override;

  Units::Player::PlayerUnit* PlayerUnit() const;
  // The kinds' shake: the view's part back at its rest rotation, then shaken.
  static void ShakeFromRest(engine::Transform* target, const engine::Quaternion& rest,
                            const Animations::ShakeSettings& settings);

 private:
  void OnLevelWin() { ++_passedLevelsCount; }
  // Out of idle the button hides.
  void OnGameStateChanged(Levels::Game::State state);
  void CreateUpgradeButton(engine::IObjectResolver& resolver);

  Money::ResourceType _resourceType = Money::ResourceType::Wood;
  engine::Ref<engine::Sprite> _upgradeIcon;
  engine::Ref<UI::UiUpgradeResourceContainerButton> _upgradeButtonTemplate;
  engine::Ref<engine::Transform> _upgradeButtonPoint;
  int _passedLevelsToEnableButton = 0;
  float _distanceToEnableButton = 4;
  bool _shakeOnStealing = true;
  Animations::ShakeSettings _shakeSettings;

  std::unique_ptr<Abilities::Resource> _resource;
  engine::Ref<ResourceContainers> _resourceContainers;
  engine::Ref<Units::Player::PlayerUnit> _playerUnit;
  engine::Ref<UI::UiUpgradeResourceContainerButton> _upgradeButton;
  Core::Components::Timer _checkDistanceToPlayerTimer;
  // The game scope's level, which outlives the scene's buildings.
  Levels::Game* _game = nullptr;
  engine::ScopedConnection _levelWin;
  engine::ScopedConnection _stateChanged;
  bool _initialized = false;
  int _passedLevelsCount = 0;
};

}  // namespace Scripts::Buildings::Base
