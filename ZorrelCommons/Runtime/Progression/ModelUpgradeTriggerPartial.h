#pragma once
// ModelUpgradeTriggerPartial: a pad that pays the next level of its node a little at a time while the
// player stands still on it. Payments go into the pad's own stored account ("upgrade_" + node guid,
// each balance under that id + the loot kind's guid), so they survive restarts; once the account
// holds the whole cost it is spent and the node upgraded. Each frame moves at most one cost line's
// worth: PayStep units (growing by payAcceleration a frame from 1), bounded by what is missing and
// what the wallet holds. Fed by a trigger area bound to ChannelTrigger.
//
// When the node reaches its maximum by another path (a card, a quest), what the account holds goes
// back to the wallet.
#include <memory>
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Sprite.h"
#include "ZorrelCommons/Runtime/Looting/LootAccount.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionNode.h"
#include "ZorrelCommons/Runtime/Triggers/SignalTrigger.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Progression {

class ModelUpgradeTriggerPartial : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  static constexpr const char* AccountPrefix = "upgrade_";

  engine::Ref<ProgressionNode> node;
  std::string label = "BUILD";
  engine::Ref<engine::Sprite> icon;
  float payAcceleration = 0.02f;

  template <class V>
  void Fields(V& v) {
    v("node", node);
    v("label", label);
    v("icon", icon);
    v("payAcceleration", payAcceleration);
  }

  ModelUpgradeTriggerPartial();

  ZorrelCore::MVVM::ObservableData<bool>& UpgradeVisible() { return _upgradeVisible; }
  ZorrelCore::MVVM::ObservableData<bool>& CanUpgrade() { return _canUpgrade; }
  ZorrelCore::MVVM::ObservableData<std::string>& UpgradeLabel() { return _upgradeLabel; }
  ZorrelCore::MVVM::ObservableData<float>& UpgradeProgress() { return _upgradeProgress; }
  ZorrelCore::MVVM::ObservableData<std::string>& LevelLabel() { return _levelLabel; }
  ZorrelCore::MVVM::ObservableData<std::string>& UpgradeType() { return _upgradeType; }
  ZorrelCore::MVVM::ObservableData<engine::Ref<engine::Sprite>>& UpgradeImage() { return _upgradeImage; }
  ZorrelCore::MVVM::ObservableChannel<Triggers::SignalTrigger>& ChannelTrigger() { return _channelTrigger; }
  float PayStep() const { return _payStep; }

  // Made on first use; null without a node.
  Looting::LootAccount* Account();

  void OnProgress(const int& level);
  void OnEnter();
  void OnStay(engine::Transform* invoker);
  void OnExit();
  void TickPay(engine::Transform* invoker);

  void Start() override;
  void OnDestroy() override;

 private:
  void OnTrigger(const Triggers::SignalTrigger& signal);
  void RefreshPayment();
  // Every balance of the account back into the wallet.
  void Refund();

  ZorrelCore::MVVM::ObservableData<bool> _upgradeVisible{false};
  ZorrelCore::MVVM::ObservableData<bool> _canUpgrade{false};
  ZorrelCore::MVVM::ObservableData<std::string> _upgradeLabel;
  ZorrelCore::MVVM::ObservableData<float> _upgradeProgress{0};
  ZorrelCore::MVVM::ObservableData<std::string> _levelLabel;
  ZorrelCore::MVVM::ObservableData<std::string> _upgradeType;
  ZorrelCore::MVVM::ObservableData<engine::Ref<engine::Sprite>> _upgradeImage;
  ZorrelCore::MVVM::ObservableChannel<Triggers::SignalTrigger> _channelTrigger;
  std::unique_ptr<Looting::LootAccount> _account;
  engine::Vector3 _activatorPos;
  float _payStep = 1;
};

}  // namespace ZorrelCommons::Runtime::Progression
