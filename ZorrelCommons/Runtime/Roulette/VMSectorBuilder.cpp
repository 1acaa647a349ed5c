/*
 * Instantiates a sector for each reward, turns it to the middle of its share of the wheel and
 * hands it the reward through Init.
 */
#include "ZorrelCommons/Runtime/Roulette/VMSectorBuilder.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Transform.h"

namespace ZorrelCommons::Runtime::Roulette {

void VMSectorBuilder::OnValue(RouletteRewards rewards) {
  const int count = static_cast<int>(rewards.size());
  if (count == 0) return;
  if (!sectorTemplate) {
    engine::Debug::LogError("VMSectorBuilder: no sector template is set", this);
    return;
  }
  const int step = 360 / count;
  for (int i = 0; i < count; ++i) {
    VisualSector* sector = engine::Instantiate(sectorTemplate, transform());
    if (!sector) continue;
    // With 8 rewards the step is 45, so sector 0 sits at 22.5 degrees and sector 7 at 337.5.
    sector->transform()->SetLocalEulerAngles({0, 0, (static_cast<float>(i) + 0.5f) * static_cast<float>(step)});
    sector->Init(rewards[static_cast<size_t>(i)].Get());
  }
}

}  // namespace ZorrelCommons::Runtime::Roulette
