#pragma once
// One level of a gathering tool: its model, swing timing and striking sphere.
#include "Engine/Content/Asset.h"
#include "Engine/Core/Ref.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Units/Tools/ToolView.h"

namespace Scripts::Units::Tools {

class ToolConfig : public engine::Asset {
 public:
  ToolView* ViewTemplate() const { return _toolViewTemplate.Get(); }
  float AttackAnimationSpeedMultiplier() const { return _attackAnimationSpeedMultiplier; }
  // Normalised cross-fade time of the swing.
  float CrossFadeDuration() const { return _crossFadeDuration; }
  // From the start of the swing to the strike.
  float AttackMomentTime() const { return _attackMomentTime; }
  float CooldownAfterAttack() const { return _cooldownAfterAttack; }
  float CooldownAfterMinionAttack() const { return _cooldownAfterMinionAttack; }
  float Radius() const { return _radius; }
  // The sphere's centre in the holder view's local space.
  const engine::Vector3& Offset() const { return _offset; }
  bool DrawGizmos() const { return _drawGizmos; }
  const engine::Color& GizmosColor() const { return _gizmosColor; }

  template <class V>
  void Fields(V& v) {
    engine::Asset::Fields(v);
    v("_toolViewTemplate", _toolViewTemplate);
    v("_attackAnimationSpeedMultiplier", _attackAnimationSpeedMultiplier);
    v("_crossFadeDuration", _crossFadeDuration);
    v("_attackMomentTime", _attackMomentTime);
    v("_cooldownAfterAttack", _cooldownAfterAttack);
    v("_cooldownAfterMinionAttack", _cooldownAfterMinionAttack);
    v("_radius", _radius);
    v("_offset", _offset);
    v("_drawGizmos", _drawGizmos);
    v("_gizmosColor", _gizmosColor);
  }

 private:
  engine::Ref<ToolView> _toolViewTemplate;
  float _attackAnimationSpeedMultiplier = 1;
  float _crossFadeDuration = 0;
  float _attackMomentTime = 0.4f;
  float _cooldownAfterAttack = 0.5f;
  float _cooldownAfterMinionAttack = 0.5f;
  float _radius = 2;
  engine::Vector3 _offset{0, 1, 2};
  bool _drawGizmos = false;
  engine::Color _gizmosColor{1, 0, 0, 1};
};

}  // namespace Scripts::Units::Tools
