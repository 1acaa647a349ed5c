#pragma once
// Makes enemies from their configs through the game scope's container, so that each is injected
// as it is made. One per game scope.
#include "Engine/DI/ObjectResolver.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"

namespace Scripts::Units {
class EnemyUnit;
}
namespace Scripts::Units::Base::Configs {
class EnemyConfig;
}

namespace Scripts::Units::Spawner {

class EnemyFactory {
 public:
  using Inject = void(engine::IObjectResolver&);
  explicit EnemyFactory(engine::IObjectResolver& resolver) : _resolver(&resolver) {}
  EnemyFactory(const EnemyFactory&) = delete;
  EnemyFactory& operator=(const EnemyFactory&) = delete;

  // A copy of the config's template at the place, injected, its agent enabled and warped there, the
  // config in place of the template's and initialised. None (logged) when the config has no
  // template or its template is not an enemy.
  EnemyUnit* Create(Base::Configs::EnemyConfig* config, const engine::Vector3& position,
                    const engine::Quaternion& rotation);

 private:
  // The container that built this factory, and so outlives it.
  engine::IObjectResolver* _resolver;
};

}  // namespace Scripts::Units::Spawner
