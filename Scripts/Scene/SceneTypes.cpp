#include "Scripts/Scene/SceneTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Scripts/Scene/FakeSceneLoading.h"
#include "Scripts/Scene/Fog/FogManager.h"

namespace Scripts::Scene {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  registry.Component<FakeSceneLoading>("FakeSceneLoading");
  registry.Component<Fog::FogManager>("FogManager");
}

}  // namespace Scripts::Scene
