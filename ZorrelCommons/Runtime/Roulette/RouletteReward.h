#pragma once
// RouletteReward: one prize of the roulette wheel. Apply raises OnReward; its listeners (scene
// content, and the wheel sector that shows it) do the rest.
#include <string>
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Sprite.h"

namespace ZorrelCommons::Runtime::Roulette {

class RouletteReward : public engine::Asset {
 public:
  std::string title;
  engine::Ref<engine::Sprite> icon;

  template <class V>
  void Fields(V& v) {
    Asset::Fields(v);
    v("title", title);
    v("icon", icon);
  }

  engine::Event<> OnReward;

  virtual void Apply();
};

// The wheel's prizes in sector order.
using RouletteRewards = std::vector<engine::Ref<RouletteReward>>;

}  // namespace ZorrelCommons::Runtime::Roulette
