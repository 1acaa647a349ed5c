/*
 * Holds one car's trip for ServiceNpcCarSystem: Init sets it up after a spawn, the system advances
 * the progress, and Remove returns the car to the pool of the template that Init stored.
 */
#include "ZorrelCommons/Runtime/Cars/NpcCar.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Pooling/PoolingExt.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/Helper.h"

namespace ZorrelCommons::Runtime::Cars {

using ZorrelCore::DependencyManagement::Locator;

NpcCar::NpcCar() { Publish("IsRide", _isRide); }

// The visual is chosen here and not in Init, so a reused car keeps the one it was made with.
void NpcCar::Awake() {
  engine::GameObject* variant = ZorrelCore::Utils::Helper::GetRandomItem(visualVariants).Get();
  if (!variant) return;
  engine::GameObject* visual = engine::Instantiate(variant, transform());
  visual->transform()->SetLocalPositionAndRotation(engine::Vector3{}, engine::Quaternion::identity);
}

void NpcCar::OnEnable() { Locator::Filter<NpcCar>().Add(this); }

void NpcCar::OnDisable() { Locator::Filter<NpcCar>().Remove(this); }

void NpcCar::Init(NpcCar* prototype, engine::SplineContainer* spline) {
  _template = engine::Ref<NpcCar>(prototype);
  _path = engine::Ref<engine::SplineContainer>(spline);
  // Measured once per trip, as Drive divides by it at each step.
  _length = spline ? spline->CalculateLength() : 0;
  // A reused car may still hold a progress of 1 or more, which would send it straight back to the
  // pool.
  _progress = 0;
  _isRide.SetValue(true);
}

void NpcCar::Remove() { ZorrelCore::Pooling::PoolingExt::RemovePoolable(_template.Get(), this); }

}  // namespace ZorrelCommons::Runtime::Cars
