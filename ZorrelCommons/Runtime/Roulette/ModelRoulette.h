#pragma once
// ModelRoulette: a wheel of rewards. BtnRoll spins it: the angle grows by (1 - QuadOut(t)) * dt * v
// each frame over spinDuration seconds (v = spinSpeed times a random 0.8..1.2), so the wheel slows to
// a stop after about v * spinDuration / 3 degrees; then the sector under the pointer is applied. The
// angle is never reset: each roll goes on from where the last one stopped. A roll while one runs, and
// BtnHide during a roll, are ignored.
//
// Sectors take 360 div n degrees each (integer division), laid out from angle 0, so when n does not
// divide 360 the last 360 mod n degrees belong to no sector; a roll that stops there awards nothing
// and says so in Message.
//
// Properties: Rewards (set from `rewards` at Start), Visible, IsRun, Message, RouletteAngle, BtnShow,
// BtnHide, BtnRoll.
#include <memory>
#include <string>

#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/Roulette/RouletteReward.h"
#include "ZorrelCommons/Runtime/ZorrelCore/EZTween/EZ.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ModelBehaviour.h"

namespace ZorrelCommons::Runtime::Roulette {

class ModelRoulette : public ZorrelCore::MVVM::ModelBehaviour {
 public:
  static constexpr const char* PromptMessage = "Roll the roulette";
  static constexpr const char* RewardMessage = "Your reward: \n";
  // A roll that lands where no reward lies (a wheel whose rewards leave a gap) clears the message.
  static constexpr const char* NoRewardMessage = "";

  float spinSpeed = 512;
  float spinDuration = 10;
  RouletteRewards rewards;

  template <class V>
  void Fields(V& v) {
    v("spinSpeed", spinSpeed);
    v("spinDuration", spinDuration);
    v("rewards", rewards);
  }

  ModelRoulette();

  // The reward of the sector under the pointer; null with no rewards or in the unassigned gap.
  RouletteReward* CalculateReward() const;

  ZorrelCore::MVVM::ObservableData<RouletteRewards> Rewards;
  ZorrelCore::MVVM::ObservableData<bool> Visible{false};
  ZorrelCore::MVVM::ObservableData<bool> IsRun{false};
  ZorrelCore::MVVM::ObservableData<std::string> Message;
  ZorrelCore::MVVM::ObservableData<float> RouletteAngle{0};
  ZorrelCore::MVVM::ObservableChannel<> BtnShow;
  ZorrelCore::MVVM::ObservableChannel<> BtnHide;
  ZorrelCore::MVVM::ObservableChannel<> BtnRoll;

  void Start() override;
  void OnDestroy() override;

 private:
  void OnShow();
  void OnHide();
  void OnRoll();
  void Finish();

  std::shared_ptr<ZorrelCore::EZTween::EZ> _ez;
};

}  // namespace ZorrelCommons::Runtime::Roulette
