#pragma once
// Booster: a timed effect. Its seconds left (Estimate) live in the loaded asset: they start at 0 on
// load, are never stored, and carry over from scene to scene. ServiceBoosterRunner counts them down
// in scaled time and keeps Observable (active or not) in step; what an active booster does is up to
// whoever observes it. The asset is in the booster set (Locator::Filter<Booster>) while loaded.
#include <string>

#include "Engine/Core/Ref.h"
#include "Engine/Rendering/Sprite.h"
#include "ZorrelCommons/Runtime/ZorrelCore/MVVM/ObservableData.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/SettingsAssetWithGuid.h"

namespace ZorrelCommons::Runtime::Boosters {

class Booster : public ZorrelCore::Utils::SettingsAssetWithGuid {
 public:
  std::string title;
  engine::Ref<engine::Sprite> icon;

  template <class V>
  void Fields(V& v) {
    SettingsAssetWithGuid::Fields(v);
    v("title", title);
    v("icon", icon);
  }

  // Seconds left; keeps falling below 0 once run out.
  float Estimate = 0;
  ZorrelCore::MVVM::ObservableData<bool> Observable{false};

  bool Active() const { return Estimate > 0; }
  void AddSeconds(float seconds) { Estimate += seconds; }

  void OnLoad() override { Estimate = 0; }
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace ZorrelCommons::Runtime::Boosters
