#pragma once
// The scene's resource sources, sorted by resource. The sources themselves arrive with the source
// component; until then the container lists none.
#include "Engine/Core/Component.h"

namespace Scripts::Sources {

class SourcesContainer : public engine::Behaviour {
 public:
  template <class V>
  void Fields(V&) {}
};

}  // namespace Scripts::Sources
