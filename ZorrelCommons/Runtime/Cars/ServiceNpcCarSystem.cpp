/*
 * Keeps traffic moving by spawning pooled cars onto splines and advancing them. LateUpdate first
 * tops up the number of cars through Spawn, which pairs a car with a random spline in
 * NpcCar::Init, then passes the enabled cars to Drive. Drive works on a progress from 0 to 1 and
 * sends finished cars back, which makes room for the next spawn.
 */
#include "ZorrelCommons/Runtime/Cars/ServiceNpcCarSystem.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/PoolingExt.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/Helper.h"

namespace ZorrelCommons::Runtime::Cars {

using ZorrelCore::DependencyManagement::Locator;

const std::vector<engine::Ref<engine::SplineContainer>>& ServiceNpcCarSystem::Splines() {
  // A separate flag rather than a test for an empty list, so finding no splines is remembered too.
  // Splines added after the first call are not picked up.
  if (!_splinesFound) {
    _splinesFound = true;
    for (engine::SplineContainer* spline : GetComponentsInChildren<engine::SplineContainer>(true))
      _splines.emplace_back(spline);
  }
  return _splines;
}

void ServiceNpcCarSystem::LateUpdate() {
  auto& cars = Locator::Filter<NpcCar>();
  // The timer stands still while the number is full and goes on from the same value once a car
  // leaves. At most one car is spawned per frame.
  if (cars.Count() < amount) {
    _timer -= engine::Time::deltaTime();
    if (_timer <= 0) {
      _timer = static_cast<float>(engine::Random::Range(MinRespawn, MaxRespawnExclusive));
      Spawn();
    }
  }
  for (NpcCar* car : cars) Drive(car);
}

void ServiceNpcCarSystem::Spawn() {
  // With no spline found, the car gets a null path and Drive sends it back to the pool.
  engine::SplineContainer* spline = ZorrelCore::Utils::Helper::GetRandomItem(Splines()).Get();
  NpcCar* car = ZorrelCore::Pooling::PoolingExt::SpawnPoolable(carTemplate.Get());
  if (car) car->Init(carTemplate.Get(), spline);
}

void ServiceNpcCarSystem::Drive(NpcCar* car) {
  engine::SplineContainer* path = car->Path();
  // A car whose path has gone has nowhere to drive: it ends like one at the end of its path.
  if (!path || car->Progress() >= 1) {
    car->Remove();
    return;
  }
  // Progress is a share of the length: on a 50 unit spline a 0.02 s frame moves 0.2 units and adds
  // 0.004. A car with a null path has length 0, but has already left above, before this division.
  car->SetProgress(car->Progress() + engine::Time::deltaTime() * NpcCar::Speed / car->Length());
  engine::Transform* t = car->transform();
  t->SetPosition(path->EvaluatePosition(car->Progress()));
  const engine::Vector3 tangent = path->EvaluateTangent(car->Progress());
  // A zero tangent gives no direction, so the car keeps its last facing.
  if (tangent.sqrMagnitude() > 0) t->SetForward(tangent);
}

void ServiceNpcCarSystem::OnDestroy() {
  // Goes through the whole set of enabled cars, not just those this system spawned; a car without
  // a template has no pool to return to and is passed over.
  for (NpcCar* car : Locator::Filter<NpcCar>()) {
    NpcCar* prototype = car->Template();
    if (!prototype) continue;
    // When the scene is going, the pool's holder may have gone first: nothing to return to then.
    if (!ZorrelCore::Pooling::TemplatePool<NpcCar>::Instance(prototype).holder()) continue;
    car->Remove();
  }
}

}  // namespace ZorrelCommons::Runtime::Cars
