#include "Scripts/Buildings/Base/ResourceContainer.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Buildings/ResourceContainers.h"
#include "Scripts/Levels/Game.h"
#include "Scripts/Levels/States/TowerDefenceState.h"
#include "Scripts/Progression/GameProgression.h"
#include "Scripts/Units/Enemies/EnemyArrivalPoints.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Buildings::Base {

void ResourceContainer::Initialize() {
  if (_initialized) return;
  _resource = CreateResource();
  engine::IObjectResolver* resolver = ObjectResolver();
  if (resolver != nullptr) _playerUnit = &resolver->Resolve<Units::Player::PlayerUnit>();
  OnResourceContainerInitialized();
  if (resolver != nullptr) {
    ResourceContainers& containers = resolver->Resolve<ResourceContainers>();
    _resourceContainers = &containers;
    containers.Register(this);
  }
  _passedLevelsCount = Progression::GameProgression::PassedLevelsCount();
  _initialized = true;
}

void ResourceContainer::Start() {
  engine::IObjectResolver* resolver = ObjectResolver();
  if (resolver == nullptr) return;
  Levels::Game& game = resolver->Resolve<Levels::Game>();
  _levelWin = game.StateMachine().GetState<Levels::States::TowerDefenceState>().LevelWin.Subscribe(
      this, &ResourceContainer::OnLevelWin);
}

void ResourceContainer::Update() {
  if (_resource) OnUpdate(engine::Time::deltaTime());
}

bool ResourceContainer::HasArrivalSlots() const {
  const Units::Enemies::EnemyArrivalPoints* points = GetEnemyArrivalPoints();
  return points != nullptr && points->GetClosestPoint(transform()->position()) != nullptr;
}

void ResourceContainer::Shake() {
  if (_shakeOnStealing) ShakeView(_shakeSettings);
}

Units::Player::PlayerUnit* ResourceContainer::PlayerUnit() const { return _playerUnit.Get(); }

void ResourceContainer::ShakeFromRest(engine::Transform* target, const engine::Quaternion& rest,
                                      const Animations::ShakeSettings& settings) {
  if (target == nullptr) return;
  engine::Tween::Kill(target);
  target->SetLocalRotation(rest);
  Animations::AnimationShortCuts::PerformShake(target, settings);
}

void ResourceContainer::OnDestroyed() {
  if (_initialized)
    if (ResourceContainers* containers = _resourceContainers.Get()) containers->Unregister(this);
  _levelWin.Disconnect();
  OnDestroyOverride();
}

}  // namespace Scripts::Buildings::Base
