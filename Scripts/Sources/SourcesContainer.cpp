/*
 * Holds the scene's sources and hands them out by resource type, after Construct has checked and
 * initialized them. Lookups go through AllSources, which skips empty references and builds a new
 * list on each call.
 */
#include "Scripts/Sources/SourcesContainer.h"

#include <string>

#include "Engine/Core/Errors.h"

namespace Scripts::Sources {

void SourcesContainer::Construct(engine::IObjectResolver& resolver) {
  for (Source* source : AllSources()) {
    // Checked before Init, so a source with an unsupported resource stops the setup with an
    // exception.
    CheckStored(source->ResourceType());
    source->Init(resolver);
  }
}

std::vector<Source*> SourcesContainer::AllSources() const {
  std::vector<Source*> live;
  live.reserve(_sources.size());
  for (const engine::Ref<Source>& source : _sources)
    if (Source* s = source.Get()) live.push_back(s);
  return live;
}

std::vector<Source*> SourcesContainer::Of(Money::ResourceType resourceType) const {
  std::vector<Source*> sources;
  for (Source* source : AllSources())
    if (source->ResourceType() == resourceType) sources.push_back(source);
  return sources;
}

std::vector<Source*> SourcesContainer::GetSources(Money::ResourceType resourceType) const {
  // An unsupported type throws here, while a supported one without sources gives an empty list.
  CheckStored(resourceType);
  return Of(resourceType);
}

void SourcesContainer::CheckStored(Money::ResourceType resourceType) {
  switch (resourceType) {
    case Money::ResourceType::Crystals: throw engine::EngineError("");
    case Money::ResourceType::Wood:
    case Money::ResourceType::Gold:
    case Money::ResourceType::Berries: return;
  }
  // Reached by a number outside the listed types, such as one cast from bad data.
  throw engine::ArgumentOutOfRangeException("resourceType",
                                            "Actual value was " + std::to_string(static_cast<int>(resourceType)) + ".");
}

}  // namespace Scripts::Sources
