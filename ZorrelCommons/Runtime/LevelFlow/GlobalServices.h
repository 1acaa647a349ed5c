#pragma once
// GlobalServices: the service objects a framework game spawns once per run and keeps across scene
// loads. Init spawns the global templates in order, then core, then (in debug mode or the editor) the
// debug ones; Core, the spawned copy of core, marks the run as served, so a later Init (a later
// scene's loader) spawns nothing while that copy lives. Core is run-time state, never saved.
#include <vector>

#include "Engine/Content/Asset.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"

namespace ZorrelCommons::Runtime::LevelFlow {

class GlobalServices : public engine::Asset {
 public:
  std::vector<engine::Ref<engine::GameObject>> global;
  engine::Ref<engine::GameObject> core;
  bool debugMode = false;
  std::vector<engine::Ref<engine::GameObject>> debug;

  engine::Ref<engine::GameObject> Core;

  template <class V>
  void Fields(V& v) {
    engine::Asset::Fields(v);
    v("global", global);
    v("core", core);
    v("debugMode", debugMode);
    v("debug", debug);
  }

  void Init();

  // A copy of the template named "~ <template name> ~" that survives scene loads; null (logged) for
  // a missing template.
  static engine::GameObject* Spawn(engine::GameObject* prototype);
  static void SpawnServices(const std::vector<engine::Ref<engine::GameObject>>& prototypes);

  void OnLoad() override { Core.Reset(); }
};

}  // namespace ZorrelCommons::Runtime::LevelFlow
