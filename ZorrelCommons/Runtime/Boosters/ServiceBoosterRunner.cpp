/*
 * Takes the frame's time off the boosters first and ticks the cards second, so a card shows its
 * booster's value of the same frame: 0.01 s left and a 0.02 s frame give -0.01, and Observable and
 * BoosterActive both turn false.
 */
#include "ZorrelCommons/Runtime/Boosters/ServiceBoosterRunner.h"

#include "Engine/Core/Time.h"
#include "ZorrelCommons/Runtime/Boosters/Booster.h"
#include "ZorrelCommons/Runtime/Boosters/ModelBoosterCard.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Boosters {

using ZorrelCore::DependencyManagement::Locator;

void ServiceBoosterRunner::Update() {
  const float dt = engine::Time::deltaTime();
  for (Booster* booster : Locator::Filter<Booster>()) {
    booster->Estimate -= dt;
    booster->Observable.SetValue(booster->Estimate > 0);
  }
  for (ModelBoosterCard* card : Locator::Filter<ModelBoosterCard>()) card->Tick(dt);
}

}  // namespace ZorrelCommons::Runtime::Boosters
