#pragma once
// VisualSector: the model of one wheel sector, built by VMSectorBuilder. Init shows a reward (Title,
// Icon) and raises ChannelReward whenever that reward is applied, until the sector is destroyed.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Sprite.h"
#include "ZorrelCommons/Runtime/Roulette/RouletteReward.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Roulette {

class VisualSector : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  VisualSector();

  void Init(RouletteReward* reward);
  RouletteReward* Reward() const { return _reward.Get(); }

  ZorrelCore::MVVM::ObservableData<std::string> Title;
  ZorrelCore::MVVM::ObservableData<engine::Ref<engine::Sprite>> Icon;
  ZorrelCore::MVVM::ObservableChannel<> ChannelReward;

  void OnDestroy() override;

 private:
  void OnReward();

  engine::Ref<RouletteReward> _reward;
};

}  // namespace ZorrelCommons::Runtime::Roulette
