/*
 * Turns the button channels into a spin, advances the angle from a tween and applies the reward of
 * the sector where it ends. IsRun is the guard between them: OnRoll sets it, OnRoll and OnHide
 * test it, and Finish or a throwing step clears it.
 */
#include "ZorrelCommons/Runtime/Roulette/ModelRoulette.h"

#include <cmath>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

namespace ZorrelCommons::Runtime::Roulette {

using ZorrelCore::EZTween::EZ;
using ZorrelCore::EZTween::EZData;

ModelRoulette::ModelRoulette() {
  Publish("Rewards", Rewards);
  Publish("Visible", Visible);
  Publish("IsRun", IsRun);
  Publish("Message", Message);
  Publish("RouletteAngle", RouletteAngle);
  Publish("BtnShow", BtnShow);
  Publish("BtnHide", BtnHide);
  Publish("BtnRoll", BtnRoll);
}

void ModelRoulette::Start() {
  BtnShow.AddListener(this, &ModelRoulette::OnShow);
  BtnHide.AddListener(this, &ModelRoulette::OnHide);
  BtnRoll.AddListener(this, &ModelRoulette::OnRoll);
  Rewards.SetValue(rewards);
}

void ModelRoulette::OnDestroy() {
  BtnShow.RemoveListener(this, &ModelRoulette::OnShow);
  BtnHide.RemoveListener(this, &ModelRoulette::OnHide);
  BtnRoll.RemoveListener(this, &ModelRoulette::OnRoll);
  if (_ez) _ez->Clear();
}

void ModelRoulette::OnShow() {
  Message.SetValue(PromptMessage);
  Visible.SetValue(true);
}

void ModelRoulette::OnHide() {
  if (!IsRun.Value()) Visible.SetValue(false);
}

void ModelRoulette::OnRoll() {
  if (IsRun.Value()) return;
  IsRun.SetValue(true);
  // Drawn once per roll, so the factor holds for the whole spin: at the default 512 the wheel
  // starts at 409.6 to 614.4 degrees per second.
  const float speed = spinSpeed * engine::Random::Range(0.8f, 1.2f);
  if (!_ez) _ez = EZ::Spawn();
  const engine::Ref<ModelRoulette> self(this);
  _ez->Tween(spinDuration,
              [self, speed](EZData d) {
                ModelRoulette* roulette = self.Get();
                if (!roulette) return;
                try {
                  roulette->RouletteAngle.SetValue(roulette->RouletteAngle.Value() +
                                                   (1 - d.QuadOut()) * engine::Time::deltaTime() * speed);
                } catch (...) {
                  // The sequencer drops the roll and reports it; the wheel must be free to roll again.
                  roulette->IsRun.SetValue(false);
                  throw;
                }
              })
      .Call([self](EZData) {
        if (ModelRoulette* roulette = self.Get()) roulette->Finish();
      });
}

void ModelRoulette::Finish() {
  // Cleared before the reward is applied, so an exception from there cannot leave the wheel
  // locked.
  IsRun.SetValue(false);
  RouletteReward* reward = CalculateReward();
  if (!reward) {
    Message.SetValue(NoRewardMessage);
    return;
  }
  Message.SetValue(RewardMessage + reward->title);
  reward->Apply();
}

RouletteReward* ModelRoulette::CalculateReward() const {
  const int count = static_cast<int>(rewards.size());
  if (count == 0) return nullptr;
  // Seven rewards give a step of 51 and cover 357 degrees, so an angle of 358 yields index 7 and
  // no reward. Above 360 rewards the step is 0, which must return before the division.
  const int step = 360 / count;
  if (step == 0) return nullptr;
  // With 8 rewards, an angle of 1000 wraps to 280, and 280 / 45 floors to index 6. A negative
  // angle stays negative and is rejected below.
  const float angle = std::fmod(RouletteAngle.Value(), 360.0f);
  const int index = static_cast<int>(std::floor(angle / static_cast<float>(step)));
  if (index < 0 || index >= count) return nullptr;
  return rewards[static_cast<size_t>(index)].Get();
}

}  // namespace ZorrelCommons::Runtime::Roulette
