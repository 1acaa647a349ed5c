#pragma once
// The scene's resource sources, sorted by resource. Its injection sets every source up.
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/DI/ObjectResolver.h"
#include "Scripts/Money/ResourceType.h"
#include "Scripts/Sources/Source.h"

namespace Scripts::Sources {

class SourcesContainer : public engine::Behaviour {
 public:
  // Sorts the editor list by resource and calls each source's Init. A Crystals source raises a plain
  // error; a value outside the enumeration ArgumentOutOfRangeException("resourceType").
  void Construct(engine::IObjectResolver& resolver);

  // The live sources of the editor list, in its order.
  std::vector<Source*> AllSources() const;
  std::vector<Source*> AllWoodSources() const { return Of(Money::ResourceType::Wood); }
  std::vector<Source*> AllGoldSources() const { return Of(Money::ResourceType::Gold); }
  std::vector<Source*> AllBerrySources() const { return Of(Money::ResourceType::Berries); }
  // Crystals raise a plain error, values outside the enumeration ArgumentOutOfRangeException("resourceType").
  std::vector<Source*> GetSources(Money::ResourceType resourceType) const;

  template <class V>
  void Fields(V& v) {
    v("_sources", _sources);
  }

 private:
  // The live sources of one stored resource, in editor order.
  std::vector<Source*> Of(Money::ResourceType resourceType) const;
  static void CheckStored(Money::ResourceType resourceType);

  std::vector<engine::Ref<Source>> _sources;
};

}  // namespace Scripts::Sources
