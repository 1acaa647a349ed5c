/*
 * Drives boosters, their cards, the runner and the offer emitter through a simulated world and
 * checks the values they publish. Each test starts with a fresh world that already holds a runner,
 * adds boosters as assets and cards as scene objects, then moves time on with fixed ticks. The
 * runner lowers the remaining seconds of boosters and offers during a tick, so the published flags
 * and texts are read after one, whereas plain estimates can be read at once.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Core.h"
#include "ZorrelCommons/Runtime/Boosters/Booster.h"
#include "ZorrelCommons/Runtime/Boosters/ModelBoosterCard.h"
#include "ZorrelCommons/Runtime/Boosters/ServiceBoosterOfferEmitter.h"
#include "ZorrelCommons/Runtime/Boosters/ServiceBoosterRunner.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/Helper.h"

namespace ZorrelCommons::Runtime::Boosters {
namespace {

using engine::GameObject;
using ZorrelCore::DependencyManagement::Locator;

class BoostersTest : public ::testing::Test {
 protected:
  // A sixteenth of a second is exact in binary, so sums of ticks carry no rounding error and
  // Seconds(1) is exactly 16 ticks.
  static constexpr float Dt = 0.0625f;

  // Ownership of the booster moves into the asset database, so the returned pointer is good only
  // as long as the world is.
  Booster* MakeBooster(const std::string& id) {
    auto booster = std::make_unique<Booster>();
    booster->title = id + " title";
    return world.Service<engine::AssetDatabase>().Add(id, std::move(booster)).Get();
  }
  // The object is inactive while the card is added, so the booster is already assigned when
  // activation starts the card.
  ModelBoosterCard* MakeCard(Booster* booster) {
    GameObject* go = GameObject::Create("Card");
    go->SetActive(false);
    auto* card = go->AddComponent<ModelBoosterCard>();
    card->booster = booster;
    go->SetActive(true);
    return card;
  }
  void Seconds(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / Dt); ++i) world.Tick(Dt);
  }

  // Must stay declared before runner: members are initialised in declaration order, and runner's
  // initialiser already creates an object in this world.
  engine::World world;
  ServiceBoosterRunner* runner = GameObject::Create("Runner")->AddComponent<ServiceBoosterRunner>();
};

// Seconds are cut, not rounded: 59.9 gives 00:59 and 3599.5 stays 59:59 instead of becoming an
// hour. The hours field appears from 3600 on, so 3700 = 3600 + 60 + 40 reads 01:01:40.
TEST_F(BoostersTest, EstimateFormatsAsMinutesAndWholeSecondsWithTheHoursPastAnHour) {
  const std::pair<float, const char*> cases[] = {{59.9f, "00:59"},   {60, "01:00"},      {3599.5f, "59:59"},
                                                 {3700, "01:01:40"}, {3660, "01:01:00"}, {0.5f, "00:00"},
                                                 {36000, "10:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(ModelBoosterCard::FormatEstimate(seconds), text) << seconds;
}

TEST_F(BoostersTest, RunnerCountsLoadedBoostersDownAndKeepsTheirFlag) {
  Booster* booster = MakeBooster("speed");
  EXPECT_TRUE(Locator::Filter<Booster>().Contains(booster));
  EXPECT_FLOAT_EQ(booster->Estimate, 0);
  booster->AddSeconds(1);
  world.Tick(Dt);
  EXPECT_TRUE(booster->Observable.Value());
  Seconds(1);
  EXPECT_FALSE(booster->Observable.Value());
  // One tick above plus 16 in Seconds(1) makes 17, so 1 - 17 x 0.0625 = -0.0625.
  EXPECT_FLOAT_EQ(booster->Estimate, -Dt) << "keeps falling below 0";
}

TEST_F(BoostersTest, CardShowsItsBoosterAndTwoActivationsAddUp) {
  Booster* booster = MakeBooster("speed");
  ModelBoosterCard* card = MakeCard(booster);
  EXPECT_EQ(card->Title.Value(), "speed title");
  card->ShowOffer();
  world.Tick(Dt);
  EXPECT_TRUE(card->OfferActive.Value());

  // Taken after the tick, because the runner may already have moved the estimate away from 0.
  const float before = booster->Estimate;
  card->BtnActivate.Invoke();
  EXPECT_FLOAT_EQ(card->OfferEstimate(), 0) << "the offer ends at the first activation";
  card->BtnActivate.Invoke();
  EXPECT_FLOAT_EQ(booster->Estimate, before + 120);
  world.Tick(Dt);
  EXPECT_TRUE(card->BoosterActive.Value());
  EXPECT_FALSE(card->OfferActive.Value());
  EXPECT_FALSE(card->Collapse.Value());
  // One tick after 120 seconds were added, a little less than 120 remains, and cutting the
  // fraction gives 01:59.
  EXPECT_EQ(card->BoosterEstimate.Value(), "01:59");
}

TEST_F(BoostersTest, AnOfferLastsItsDurationOfGameTime) {
  ModelBoosterCard* card = MakeCard(MakeBooster("speed"));
  world.Tick(Dt);
  EXPECT_TRUE(card->Collapse.Value());
  card->ShowOffer();
  Seconds(15);
  // Half of a 30 second offer has passed after 15 seconds, which is 240 ticks.
  EXPECT_FLOAT_EQ(card->OfferProgress.Value(), 0.5f);
  EXPECT_TRUE(card->OfferActive.Value());
  EXPECT_FALSE(card->Collapse.Value());
  EXPECT_FALSE(card->CanOffer()) << "an offer is running";
  Seconds(15);
  EXPECT_TRUE(card->Collapse.Value()) << "collapses in the frame the offer runs out";
  // Collapse is checked in the very frame the offer ends, OfferActive only after one more tick.
  world.Tick(Dt);
  EXPECT_FALSE(card->OfferActive.Value());
  EXPECT_TRUE(card->CanOffer());
}

TEST_F(BoostersTest, CanOfferNeedsPermissionAnIdleBoosterAndNoRunningOffer) {
  Booster* booster = MakeBooster("speed");
  ModelBoosterCard* card = MakeCard(booster);
  EXPECT_TRUE(card->CanOffer());
  card->offerAllowed = false;
  EXPECT_FALSE(card->CanOffer());
  card->offerAllowed = true;
  // The booster counts as active straight away; no tick is needed before CanOffer refuses.
  booster->AddSeconds(5);
  EXPECT_FALSE(card->CanOffer());
  // ShowOffer applies the same condition itself: on a card that can't offer it leaves the estimate
  // at 0.
  card->ShowOffer();
  EXPECT_FLOAT_EQ(card->OfferEstimate(), 0);
}

TEST_F(BoostersTest, EmitterOffersOnlyCardsThatCanOfferOnItsTimers) {
  engine::Object::DestroyImmediate(runner->gameObject());  // offers stay put
  ZorrelCore::Utils::Helper::SeedRandom(7);
  Booster* active = MakeBooster("active");
  active->AddSeconds(1000);
  ModelBoosterCard* busy = MakeCard(active);
  ModelBoosterCard* idle = MakeCard(MakeBooster("idle"));
  GameObject* go = GameObject::Create("Emitter");
  go->SetActive(false);
  auto* emitter = go->AddComponent<ServiceBoosterOfferEmitter>();
  emitter->firstTimeout = 2;
  emitter->timeout = 5;
  go->SetActive(true);

  // This runs 31 ticks, one short of the 2 second first timeout; the single tick after it is the
  // 32nd and fires the emitter.
  Seconds(2 - Dt);
  EXPECT_FLOAT_EQ(idle->OfferEstimate(), 0);
  world.Tick(Dt);
  EXPECT_FLOAT_EQ(idle->OfferEstimate(), 30);
  EXPECT_FLOAT_EQ(busy->OfferEstimate(), 0) << "its booster is active";

  Seconds(5);  // the only candidate is offering already: the turn passes
  EXPECT_FLOAT_EQ(busy->OfferEstimate(), 0);
}

}  // namespace
}  // namespace ZorrelCommons::Runtime::Boosters
