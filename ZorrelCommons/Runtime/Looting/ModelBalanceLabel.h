#pragma once
// ModelBalanceLabel: shows the wallet balance of one loot kind. Publishes "Label" (the balance in
// decimal digits) and "Icon" (the kind's icon); its own object is active only while the balance is
// above 0. The scene needs a ServiceInventory when the label starts.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Sprite.h"
#include "ZorrelCommons/Runtime/Looting/LootableDefinition.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableData.h"

namespace ZorrelCommons::Runtime::Looting {

class ServiceInventory;

class ModelBalanceLabel : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  engine::Ref<LootableDefinition> definition;

  template <class V>
  void Fields(V& v) {
    v("definition", definition);
  }

  ModelBalanceLabel() {
    Publish("Label", _label);
    Publish("Icon", _icon);
  }

  ZorrelCore::MVVM::ObservableData<std::string>& Label() { return _label; }
  ZorrelCore::MVVM::ObservableData<engine::Ref<engine::Sprite>>& Icon() { return _icon; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void OnBalance(const int& value);

  ZorrelCore::MVVM::ObservableData<std::string> _label;
  ZorrelCore::MVVM::ObservableData<engine::Ref<engine::Sprite>> _icon;
  engine::Ref<ServiceInventory> _inventory;
};

}  // namespace ZorrelCommons::Runtime::Looting
