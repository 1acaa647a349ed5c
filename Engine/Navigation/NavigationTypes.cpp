/*
 * Ties four navigation component classes to string keys in the registry passed in; each key is
 * separate from the C++ name, so renaming a class need not change it.
 */
#include "Engine/Navigation/NavigationTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshObstacle.h"
#include "Engine/Navigation/NavMeshSourceBox.h"
#include "Engine/Navigation/NavMeshSurface.h"

namespace engine {

void RegisterNavigationTypes(TypeRegistry& registry) {
  registry.Component<NavMeshSourceBox>("NavMeshSourceBox");
  registry.Component<NavMeshObstacle>("NavMeshObstacle");
  registry.Component<NavMeshAgent>("NavMeshAgent");
  registry.Component<NavMeshSurface>("NavMeshSurface");
}

}  // namespace engine
