#pragma once
// A gatherable node of one resource (a tree, a rock, a bush). Its stages, drops, hits and regrowth
// arrive with the source's own behaviour; until then it only carries its resource, the regrowth
// switch the tutorial turns off, and the event raised when it is brought to its last stage.
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Scripts/Money/ResourceType.h"

namespace Scripts::Sources {

class Source : public engine::Behaviour {
 public:
  Money::ResourceType ResourceType() const { return _resourceType; }

  bool CanRegenerate() const { return _canRegenerate; }
  void SetCanRegenerate(bool value) { _canRegenerate = value; }

  engine::Event<> WearOut;

  template <class V>
  void Fields(V& v) {
    v("_resourceType", _resourceType);
  }

 private:
  Money::ResourceType _resourceType = Money::ResourceType::Wood;
  bool _canRegenerate = true;
};

}  // namespace Scripts::Sources
