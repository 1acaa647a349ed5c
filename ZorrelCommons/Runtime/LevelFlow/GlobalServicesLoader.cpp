/*
 * Hands the start of the scene over to the shared GlobalServices asset, which decides whether
 * anything is spawned.
 */
#include "ZorrelCommons/Runtime/LevelFlow/GlobalServicesLoader.h"

#include "Engine/Core/Debug.h"

namespace ZorrelCommons::Runtime::LevelFlow {

void GlobalServicesLoader::Awake() {
  if (GlobalServices* list = services.Get()) list->Init();
  else engine::Debug::LogError("GlobalServicesLoader: services is not set", this);
}

}  // namespace ZorrelCommons::Runtime::LevelFlow
