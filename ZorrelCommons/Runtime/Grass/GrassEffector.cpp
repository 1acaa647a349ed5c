/*
 * Adds itself to the locator's GrassEffector filter on enable and leaves it on disable;
 * ServiceGrassSystem reads that filter every frame.
 */
#include "ZorrelCommons/Runtime/Grass/GrassEffector.h"

#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Grass {

using ZorrelCore::DependencyManagement::Locator;

void GrassEffector::OnEnable() { Locator::Filter<GrassEffector>().Add(this); }

void GrassEffector::OnDisable() { Locator::Filter<GrassEffector>().Remove(this); }

}  // namespace ZorrelCommons::Runtime::Grass
