#pragma once
// Makes enemies from their configs through the game scope's container, so that each is injected
// as it is made. One per game scope.
#include "Engine/DI/ObjectResolver.h"

namespace Scripts::Units::Spawner {

class EnemyFactory {
 public:
  using Inject = void(engine::IObjectResolver&);
  explicit EnemyFactory(engine::IObjectResolver& resolver) : _resolver(&resolver) {}
  EnemyFactory(const EnemyFactory&) = delete;
  EnemyFactory& operator=(const EnemyFactory&) = delete;

 private:
  // The container that built this factory, and so outlives it.
  engine::IObjectResolver* _resolver;
};

}  // namespace Scripts::Units::Spawner
