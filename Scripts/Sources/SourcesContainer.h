#pragma once
// The scene's resource sources, sorted by resource.
#include <vector>

#include "Engine/Content/References.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Scripts/Money/ResourceType.h"
#include "Scripts/Sources/Source.h"

namespace Scripts::Sources {

class SourcesContainer : public engine::Behaviour {
 public:
  // The live sources of the editor list, in its order.
  std::vector<Source*> AllSources() const {
    std::vector<Source*> sources;
    sources.reserve(_sources.size());
    for (const engine::Ref<Source>& source : _sources)
      if (Source* s = source.Get()) sources.push_back(s);
    return sources;
  }
  // The live sources of the editor list that give wood, in its order.
  std::vector<Source*> AllWoodSources() const {
    std::vector<Source*> sources;
    for (Source* source : AllSources())
      if (source->ResourceType() == Money::ResourceType::Wood) sources.push_back(source);
    return sources;
  }

  template <class V>
  void Fields(V& v) {
    v("_sources", _sources);
  }

 private:
  std::vector<engine::Ref<Source>> _sources;
};

}  // namespace Scripts::Sources
