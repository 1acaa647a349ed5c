#pragma once
// ModelUpgradeTrigger: a pad on the ground that upgrades one node when the player stands still on it
// for `duration` seconds. Entering with a wallet that covers the next level arms a purchase (the
// snapshot CanPay); otherwise a filled pad offers a rewarded advertisement, which grants the level and
// a bonus of a quarter of each cost line (rounded up). Fed by a trigger area bound to ChannelTrigger.
//
// The rewarded path runs only while the rewarded facade reports Ready, and the reward is checked when
// it arrives: when the node can no longer be upgraded then, nothing is granted. A filled pad hides its
// panel, so the player leaves and re-enters for the next level.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Rendering/Sprite.h"
#include "ZorrelCommons/Runtime/Progression/ProgressionNode.h"
#include "ZorrelCommons/Runtime/Triggers/SignalTrigger.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Progression {

class ModelUpgradeTrigger : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  static constexpr float RewardedPart = 0.25f;

  engine::Ref<ProgressionNode> node;
  std::string label = "BUILD";
  engine::Ref<engine::Sprite> icon;
  float duration = 3;
  float vibrationStep = 0.5f;

  template <class V>
  void Fields(V& v) {
    v("node", node);
    v("label", label);
    v("icon", icon);
    v("duration", duration);
    v("vibrationStep", vibrationStep);
  }

  ModelUpgradeTrigger();

  ZorrelCore::MVVM::ObservableData<float>& Accumulation() { return _accumulation; }
  ZorrelCore::MVVM::ObservableData<bool>& UpgradeVisible() { return _upgradeVisible; }
  ZorrelCore::MVVM::ObservableData<bool>& CanPay() { return _canPay; }
  ZorrelCore::MVVM::ObservableData<bool>& CanUpgrade() { return _canUpgrade; }
  ZorrelCore::MVVM::ObservableData<std::string>& UpgradeLabel() { return _upgradeLabel; }
  ZorrelCore::MVVM::ObservableData<std::string>& LevelLabel() { return _levelLabel; }
  ZorrelCore::MVVM::ObservableData<std::string>& RewardedBonus() { return _rewardedBonus; }
  ZorrelCore::MVVM::ObservableData<std::string>& UpgradeType() { return _upgradeType; }
  ZorrelCore::MVVM::ObservableData<engine::Ref<engine::Sprite>>& UpgradeImage() { return _upgradeImage; }
  ZorrelCore::MVVM::ObservableChannel<Triggers::SignalTrigger>& ChannelTrigger() { return _channelTrigger; }
  const engine::Vector3& ActivatorPos() const { return _activatorPos; }

  void OnProgress(const int& level);
  void OnEnter();
  void OnStay(engine::Transform* invoker);
  void OnExit();
  void Buy(engine::Transform* invoker);
  void ShowRewarded(engine::Transform* invoker);
  void OnReward(engine::Transform* invoker);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnTrigger(const Triggers::SignalTrigger& signal);

  ZorrelCore::MVVM::ObservableData<float> _accumulation{0};
  ZorrelCore::MVVM::ObservableData<bool> _upgradeVisible{false};
  ZorrelCore::MVVM::ObservableData<bool> _canPay{false};
  ZorrelCore::MVVM::ObservableData<bool> _canUpgrade{false};
  ZorrelCore::MVVM::ObservableData<std::string> _upgradeLabel;
  ZorrelCore::MVVM::ObservableData<std::string> _levelLabel;
  ZorrelCore::MVVM::ObservableData<std::string> _rewardedBonus;
  ZorrelCore::MVVM::ObservableData<std::string> _upgradeType;
  ZorrelCore::MVVM::ObservableData<engine::Ref<engine::Sprite>> _upgradeImage;
  ZorrelCore::MVVM::ObservableChannel<Triggers::SignalTrigger> _channelTrigger;
  engine::Vector3 _activatorPos;
  float _hapticTimer = 0;
};

}  // namespace ZorrelCommons::Runtime::Progression
