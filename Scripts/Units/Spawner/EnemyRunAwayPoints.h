#pragma once
// The exits toward which thieves flee.
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"

namespace Scripts::Units::Spawner {

class EnemyRunAwayPoints : public engine::Behaviour {
 public:
  // The nearest live point by 3-D distance, the earlier one on a tie; none when there is none.
  engine::Transform* GetClosest(const engine::Vector3& position) const;

  template <class V>
  void Fields(V& v) {
    v("_points", _points);
  }

 private:
  std::vector<engine::Ref<engine::Transform>> _points;
};

}  // namespace Scripts::Units::Spawner
