/*
 * Tells the type registry which classes content files can name, and adds the two checks on scene
 * content. The string, not the class name, ties content to a type: a class can be renamed in the
 * code alone, while a changed string no longer matches the files that use it.
 */
#include "Scripts/Core/CoreTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Rendering/AnimatorController.h"
#include "Scripts/Core/ApplicationLifetimeScope.h"
#include "Scripts/Core/Components/ChildrenRendererActive.h"
#include "Scripts/Core/ContentChecks.h"
#include "Scripts/Core/Components/DisplayRadius.h"
#include "Scripts/Core/Components/VisibleStatusCallbacks.h"
#include "Scripts/Core/Debug/Cheats.h"
#include "Scripts/Core/Debug/DebugOperations.h"
#include "Scripts/Core/Debug/ProgressionTest.h"
#include "Scripts/Core/FpsTracker.h"
#include "Scripts/Core/GameBootstrapper.h"
#include "Scripts/Core/GameSettings.h"
#include "Scripts/Core/QuestSystem/QuestsContainer.h"
#include "Scripts/Idler/IdlerItem.h"
#include "Scripts/Sieges/EnemySiegePreset.h"
#include "Scripts/Weapons/Weapon.h"

namespace Scripts::Core {

// One line per type: its class and the name content files give it.
void RegisterTypes(engine::TypeRegistry& registry) {
  registry.Component<Components::DisplayRadius>("DisplayRadius");
  registry.Component<Components::ChildrenRendererActive>("ChildrenRendererActive");
  registry.Component<Components::VisibleStatusCallbacks>("VisibleStatusCallbacks");
  // The one asset here; the other types are registered as components.
  registry.Asset<GameSettings>("GameSettings");
  registry.Component<Cheats>("Cheats");
  registry.Component<DebugOperations>("DebugOperations");
  registry.Component<ProgressionTest>("ProgressionTest");
  registry.Component<GameBootstrapper>("GameBootstrapper");
  registry.Component<QuestSystem::QuestsContainer>("QuestsContainer");
  registry.Component<ApplicationLifetimeScope>("ApplicationLifetimeScope");
  registry.Component<FpsTracker>("FpsTracker");
  // Passed as function pointers, so both must keep the signature that takes a PreparedScene and
  // returns a string, empty when the scene passes.
  registry.AddSceneCheck(&ContentChecks::SpawnKeysAreCarried);
  registry.AddSceneCheck(&ContentChecks::SaveKeysAreUnique);
}

}  // namespace Scripts::Core
