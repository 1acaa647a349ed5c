/*
 * Counts down to the next turn, then gathers the cards whose CanOffer holds and starts the offer
 * on a random one.
 */
#include "ZorrelCommons/Runtime/Boosters/ServiceBoosterOfferEmitter.h"

#include <vector>

#include "Engine/Core/Time.h"
#include "ZorrelCommons/Runtime/Boosters/ModelBoosterCard.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/Helper.h"

namespace ZorrelCommons::Runtime::Boosters {

using ZorrelCore::DependencyManagement::Locator;

void ServiceBoosterOfferEmitter::Update() {
  _timer -= engine::Time::deltaTime();
  if (_timer > 0) return;
  // Restarted before the search, so a turn without candidates also costs a full timeout. Overshoot
  // is dropped: with timeout 10, a timer at -0.2 goes to 10, not 9.8.
  _timer = timeout;
  std::vector<ModelBoosterCard*> candidates;
  for (ModelBoosterCard* card : Locator::Filter<ModelBoosterCard>().Snapshot())
    if (card->CanOffer()) candidates.push_back(card);
  if (ModelBoosterCard* card = ZorrelCore::Utils::Helper::GetRandomItem(candidates)) card->ShowOffer();
}

}  // namespace ZorrelCommons::Runtime::Boosters
