/*
 * Copies a reward's title and icon into published properties and forwards its event to a channel.
 */
#include "ZorrelCommons/Runtime/Roulette/VisualSector.h"

namespace ZorrelCommons::Runtime::Roulette {

VisualSector::VisualSector() {
  Publish("Title", Title);
  Publish("Icon", Icon);
  Publish("ChannelReward", ChannelReward);
}

void VisualSector::Init(RouletteReward* reward) {
  // Dropping the old subscription first means that a second Init, even with the same reward,
  // leaves just one.
  if (RouletteReward* old = _reward.Get()) old->OnReward.Unsubscribe(this, &VisualSector::OnReward);
  _reward = reward;
  if (!reward) return;
  Title.SetValue(reward->title);
  Icon.SetValue(reward->icon);
  reward->OnReward.Subscribe(this, &VisualSector::OnReward);
}

void VisualSector::OnDestroy() {
  if (RouletteReward* reward = _reward.Get()) reward->OnReward.Unsubscribe(this, &VisualSector::OnReward);
}

void VisualSector::OnReward() { ChannelReward.Invoke(); }

}  // namespace ZorrelCommons::Runtime::Roulette
