#pragma once
// A world with a wallet, one coin kind and nodes priced in coins; a player who walks by hand and a
// rewarded facade that holds its reward until the test delivers it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Core.h"
#include "ZorrelCommons/Looting/LootingFixture.h"
#include "ZorrelCommons/Runtime/Ads/IRewarded.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionNode.h"
#include "ZorrelCommons/Runtime/Triggers/SignalTrigger.h"
#include "ZorrelCommons/Runtime/Triggers/TriggerInvoker.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Progression {

class HeldRewarded : public engine::Behaviour, public Ads::IRewarded {
 public:
  ZorrelCore::MVVM::ObservableData<bool>& Ready() override { return _ready; }
  void Show(std::function<void()> callback) override { pending.push_back(std::move(callback)); }
  void Deliver() {
    std::vector<std::function<void()>> due;
    due.swap(pending);
    for (auto& callback : due) callback();
  }
  void Awake() override { ZorrelCore::DependencyManagement::Locator::Single<Ads::IRewarded>().Attach(this); }
  void OnDestroy() override { ZorrelCore::DependencyManagement::Locator::Single<Ads::IRewarded>().Detach(this); }

  std::vector<std::function<void()>> pending;

 private:
  ZorrelCore::MVVM::ObservableData<bool> _ready{true};
};

class UpgradeFixture : public Looting::LootingFixture {
 protected:
  static constexpr float kDt = 1.0f / 60.0f;

  UpgradeFixture() {
    coin = MakeKind("coin");
    coin->iconLabel = "coin";
    wallet = MakeInventory();
    player = engine::GameObject::Create("Player")->AddComponent<Triggers::TriggerInvoker>();
  }

  // A node whose step k costs costs[k] coins.
  ProgressionNode* Node(const std::string& guid, const std::vector<int>& costs, ProgressionNode* parent = nullptr) {
    auto node = std::make_unique<ProgressionNode>();
    node->guid = guid;
    node->SetName(guid);
    node->parent = parent;
    for (int amount : costs) node->upgrades.push_back(NodeLevelInfo{{Looting::LootEntry{coin, amount}}});
    return world.Service<engine::AssetDatabase>().Add(guid, std::move(node)).Get();
  }

  int Coins() { return wallet->GetAmount(coin); }

  Triggers::SignalTrigger Signal(Triggers::TriggerState state) {
    return Triggers::SignalTrigger{{}, engine::Ref<Triggers::TriggerInvoker>(player), state};
  }

  // A Stay signal each frame for `seconds`, the player moving `speed` units a second along x.
  template <class Pad>
  void Stand(Pad* pad, float seconds, float speed = 0, float dt = kDt) {
    for (float t = 0; t < seconds - 1e-4f; t += dt) {
      Frame(dt, dt);
      engine::Transform* body = player->transform();
      body->SetPosition(body->position() + engine::Vector3(speed * dt, 0, 0));
      pad->ChannelTrigger().Invoke(Signal(Triggers::TriggerState::Stay));
    }
  }

  Looting::LootableDefinition* coin = nullptr;
  Looting::ServiceInventory* wallet = nullptr;
  Triggers::TriggerInvoker* player = nullptr;
};

}  // namespace ZorrelCommons::Runtime::Progression
