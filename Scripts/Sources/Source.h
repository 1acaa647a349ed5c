#pragma once
// A gatherable node of one resource (a tree, a rock, a bush). Its stages, drops, hits and regrowth
// arrive with the source's own behaviour; until then it only carries its resource, the regrowth
// switch the tutorial turns off, and the event raised when it is brought to its last stage.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Money/ResourceType.h"
#include "Scripts/Units/Tools/Tool.h"

namespace Scripts::Minions {
class Minion;
}

namespace Scripts::Sources {

class Source : public engine::Behaviour {
 public:
  Money::ResourceType ResourceType() const { return _resourceType; }

  bool CanRegenerate() const { return _canRegenerate; }
  void SetCanRegenerate(bool value) { _canRegenerate = value; }

  engine::Event<> WearOut;

  // The tool a unit equips to strike this source, and the distance within which the hero does.
  Units::Tools::Tool* ToolTemplate() const { return _toolTemplate.Get(); }
  float Radius() const { return _radius; }
  // Locked until its warehouse is bought; the stored flag is read with the source's own behaviour.
  bool IsUnlocked() const { return _isUnlocked; }
  void Unlock() { _isUnlocked = true; }
  bool IsEnabled() const { return _isEnabled; }
  bool CanHit() const { return _canHit; }
  // Strikes taken so far; stages, drops and wearing out arrive with the source's own behaviour.
  int HitCount() const { return _hitCount; }
  void HitAsPlayer() { ++_hitCount; }
  void HitAsMinion(Minions::Minion*) { ++_hitCount; }

  void OnEnable() override { _isEnabled = true; }
  void OnDisable() override { _isEnabled = false; }

  template <class V>
  void Fields(V& v) {
    v("_resourceType", _resourceType);
    v("_toolTemplate", _toolTemplate);
    v("_radius", _radius);
  }

 private:
  Money::ResourceType _resourceType = Money::ResourceType::Wood;
  bool _canRegenerate = true;
  engine::Ref<Units::Tools::Tool> _toolTemplate;
  float _radius = 3;
  bool _isUnlocked = false;
  bool _isEnabled = false;
  bool _canHit = true;
  int _hitCount = 0;
};

}  // namespace Scripts::Sources
