#pragma once
// A stock-holding building with no view: its stock is what a test sets, it offers no slots and shakes
// nothing. For tests of the code around containers.
#include <memory>

#include "Scripts/Buildings/Base/ResourceContainer.h"

namespace Scripts::Buildings::Testing {

class StubContainer : public Base::ResourceContainer {
 public:
  int GetCurrentLevel() const override { return 1; }
  int GetMaxLevel() const override { return 1; }
  Units::Enemies::EnemyArrivalPoints* GetEnemyArrivalPoints() const override { return nullptr; }
  engine::Transform* GetEnemyPointToLookAt() const override { return nullptr; }
  Idler::IdlerItem* GetIdlerItemTemplate() const override { return nullptr; }
  engine::Transform* GetIdlerItemSpawnPoint() const override { return nullptr; }

 protected:
  std::unique_ptr<Abilities::Resource> CreateResource() override { return std::make_unique<Abilities::Resource>(0.0f, 0.0f); }
  void ShakeView(const Animations::ShakeSettings&) override {}
};

}  // namespace Scripts::Buildings::Testing
