/*
 * Holds the plain data of one fog look, read through getters and filled through Fields, with a
 * blend time and ease that count only for cross-fades.
 */
#pragma once
// One look of the scene fog, and how long a cross-fade into it takes.
#include "Engine/Math/Color.h"
#include "Engine/Tween/Ease.h"

namespace Scripts::Scene::Fog {

class FogPreset {
 public:
  bool Enabled() const { return _enabled; }
  const engine::Color& Color() const { return _color; }
  engine::Ease BlendEase() const { return _blendEase; }
  float BlendTime() const { return _blendTime; }
  float StartDistance() const { return _startDistance; }
  float EndDistance() const { return _endDistance; }

  // The visitor receives the members themselves, so it can write them as well as read them.
  template <class V>
  void Fields(V& v) {
    v("_enabled", _enabled);
    v("_color", _color);
    v("_blendEase", _blendEase);
    v("_blendTime", _blendTime);
    v("_startDistance", _startDistance);
    v("_endDistance", _endDistance);
  }

 private:
  // With fog off, CrossFadeFog uses none of the other values.
  bool _enabled = false;
  engine::Color _color;
  engine::Ease _blendEase = engine::Ease::OutQuad;
  float _blendTime = 2;
  float _startDistance = 10;
  float _endDistance = 50;
};

}  // namespace Scripts::Scene::Fog
