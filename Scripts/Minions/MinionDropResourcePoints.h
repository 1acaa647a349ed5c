#pragma once
// The places beside a warehouse where workers hand in what they carry.
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"

namespace Scripts::Minions {

class Minion;

class MinionDropResourcePoints : public engine::Behaviour {
 public:
  // The point nearest to the worker (the first of equal distances); the origin without points.
  engine::Vector3 GetClosestPosition(const Minion& minion) const;
  engine::Vector3 GetClosestPosition(const engine::Vector3& position) const;

  template <class V>
  void Fields(V& v) {
    v("_points", _points);
  }

 private:
  std::vector<engine::Ref<engine::Transform>> _points;
};

}  // namespace Scripts::Minions
