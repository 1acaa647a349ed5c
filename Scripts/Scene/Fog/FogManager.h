#pragma once
// The scene fog: the idle look, and the tower-defence look that a level cross-fades into and out of.
#include "Engine/Core/Component.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Scene/Fog/FogPreset.h"

namespace Scripts::Scene::Fog {

class FogManager : public engine::Behaviour {
 public:
  const FogPreset& DefaultFog() const { return _defaultFog; }
  const FogPreset& TowerDefenceFog() const { return _towerDefenceFog; }

  // The render fog takes the default preset at once.
  void SetDefaultFogImmediate();
  // The fog switch takes the preset's at once. A preset with fog off stops there (a running
  // cross-fade goes on); otherwise colour and distances ease from where they are now to the preset's,
  // in the late tween pass, in scaled time.
  void CrossFadeFog(const FogPreset& preset);
  void SetDefaultFog() { CrossFadeFog(_defaultFog); }
  void SetTowerDefenceFog() { CrossFadeFog(_towerDefenceFog); }

  template <class V>
  void Fields(V& v) {
    v("_defaultFog", _defaultFog);
    v("_towerDefenceFog", _towerDefenceFog);
  }

 private:
  FogPreset _defaultFog;
  FogPreset _towerDefenceFog;
  engine::Tween _lerpFogTween;
};

}  // namespace Scripts::Scene::Fog
