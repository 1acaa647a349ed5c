#pragma once
// ServiceNpcCarSystem: keeps up to `amount` cars driving along the spline containers among its
// children. After the frame's updates: while fewer cars are enabled its timer runs down in scaled
// time and, at 0, restarts at 3 or 4 s and a car from the template's pool starts on a random spline
// (the first on the first frame); then every enabled car, newest first, moves Speed units along its
// spline facing its tangent, or goes back to its pool once at the end. When the system is destroyed
// every enabled car goes back to its pool.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Spline.h"
#include "ZorrelCommons/Runtime/Cars/NpcCar.h"

namespace ZorrelCommons::Runtime::Cars {

class ServiceNpcCarSystem : public engine::Behaviour {
 public:
  static constexpr int MinRespawn = 3;
  static constexpr int MaxRespawnExclusive = 5;

  // `template` in content.
  engine::Ref<NpcCar> carTemplate;
  int amount = 0;

  template <class V>
  void Fields(V& v) {
    v("template", carTemplate);
    v("amount", amount);
  }

  // Looked up on first use.
  const std::vector<engine::Ref<engine::SplineContainer>>& Splines();
  float Timer() const { return _timer; }

  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Spawn();
  static void Drive(NpcCar* car);

  std::vector<engine::Ref<engine::SplineContainer>> _splines;
  bool _splinesFound = false;
  float _timer = 0;
};

}  // namespace ZorrelCommons::Runtime::Cars
