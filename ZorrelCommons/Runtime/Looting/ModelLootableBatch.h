#pragma once
// ModelLootableBatch: a heap of coins of one loot kind. Amount is the number of coins it holds; at
// most maxAmount - 1 of them are shown, stacked on a grid (the amount counts on beyond). A looter
// that walks into the collider on this object empties it: every frame it stands there starts a
// collection that takes one shown coin per frame, and the first collection that finds none left
// reports the whole Amount and sets it to 0. A heap that shows no coin at all is collected at once.
#include <string>
#include <vector>

#include "Engine/Async/Task.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector2.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Collider.h"
#include "ZorrelCommons/Runtime/Looting/LootableDefinition.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Looting {

class LooterComponent;
class ModelLootable;

class ModelLootableBatch : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  int maxAmount = 100;
  engine::Vector3 size{0.6f, 0.15f, 1.2f};
  engine::Vector2Int table{2, 4};
  engine::Ref<LootableDefinition> definition;

  template <class V>
  void Fields(V& v) {
    v("maxAmount", maxAmount);
    v("size", size);
    v("table", table);
    v("definition", definition);
  }

  ModelLootableBatch();

  // Shown coins.
  int Count() const { return static_cast<int>(_stack.size()); }
  ZorrelCore::MVVM::ObservableData<int>& Amount() { return _amount; }
  ZorrelCore::MVVM::ObservableData<std::string>& Label() { return _label; }
  ZorrelCore::MVVM::ObservableChannel<>& Bounce() { return _bounce; }
  // Local offset of shown coin i.
  engine::Vector3 CellOffset(int i) const;

  void Append(engine::Transform* source, int n);
  void AppendItem(engine::Transform* source);
  void Tick(LooterComponent& looter);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Collider* Hitbox();
  void OnAmount(const int& amount);
  static engine::Task<void> Collect(engine::Ref<ModelLootableBatch> batch, engine::Ref<LooterComponent> looter);

  std::vector<engine::Ref<ModelLootable>> _stack;
  engine::Ref<engine::Collider> _hitbox;
  ZorrelCore::MVVM::ObservableData<int> _amount{0};
  ZorrelCore::MVVM::ObservableChannel<> _bounce;
  ZorrelCore::MVVM::ObservableData<std::string> _label{};
};

}  // namespace ZorrelCommons::Runtime::Looting
