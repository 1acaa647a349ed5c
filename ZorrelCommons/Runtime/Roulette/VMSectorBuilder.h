#pragma once
// VMSectorBuilder: builds the wheel from the bound rewards: one sector per reward under its own object,
// the i-th turned to (i + 0.5) * (360 div n) degrees about z, the angle ModelRoulette reads it back
// at. Sectors already there are kept. Content names the sector template "template".
#include "Engine/Core/Ref.h"
#include "ZorrelCommons/Runtime/Roulette/RouletteReward.h"
#include "ZorrelCommons/Runtime/Roulette/VisualSector.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/AViewModelData.h"

namespace ZorrelCommons::Runtime::Roulette {

class VMSectorBuilder : public ZorrelCore::MVVM::AViewModelData<RouletteRewards> {
 public:
  engine::Ref<VisualSector> sectorTemplate;

  template <class V>
  void Fields(V& v) {
    AViewModelData::Fields(v);
    v("template", sectorTemplate);
  }

 protected:
  void OnValue(RouletteRewards rewards) override;
};

}  // namespace ZorrelCommons::Runtime::Roulette
