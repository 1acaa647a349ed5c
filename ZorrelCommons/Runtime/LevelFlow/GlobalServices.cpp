/*
 * Copies service templates into objects that outlive their scene, with Init setting the order and
 * both the single and the list path going through Spawn.
 */
#include "ZorrelCommons/Runtime/LevelFlow/GlobalServices.h"

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Platform/DeviceInfo.h"

namespace ZorrelCommons::Runtime::LevelFlow {

void GlobalServices::Init() {
  if (Core) return;
  SpawnServices(global);
  // The guard at the top of Init rests on this copy alone, so it holds only when the core template
  // is set.
  Core = Spawn(core.Get());
  if (debugMode || engine::DeviceInfo::isEditor()) SpawnServices(debug);
}

engine::GameObject* GlobalServices::Spawn(engine::GameObject* prototype) {
  if (!prototype) {
    engine::Debug::LogError("GlobalServices: a service template is missing");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(prototype);
  copy->SetName("~ " + prototype->name() + " ~");
  engine::Object::DontDestroyOnLoad(copy);
  return copy;
}

void GlobalServices::SpawnServices(const std::vector<engine::Ref<engine::GameObject>>& prototypes) {
  for (const engine::Ref<engine::GameObject>& prototype : prototypes) Spawn(prototype.Get());
}

}  // namespace ZorrelCommons::Runtime::LevelFlow
