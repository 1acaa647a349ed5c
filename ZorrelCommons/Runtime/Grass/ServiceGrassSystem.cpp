/*
 * Copies the ground positions of the enabled grass effectors into a fixed array and sends it to
 * the shaders every frame.
 */
#include "ZorrelCommons/Runtime/Grass/ServiceGrassSystem.h"

#include "Engine/Core/Transform.h"
#include "ZorrelCommons/Runtime/Grass/GrassEffector.h"
#include "ZorrelCommons/Runtime/ZorrelCore/DependencyManagement/Locator.h"

namespace ZorrelCommons::Runtime::Grass {

using ZorrelCore::DependencyManagement::Locator;

void ServiceGrassSystem::Update() {
  _effCount = 0;
  for (GrassEffector* effector : Locator::Filter<GrassEffector>()) {
    // Tested before the write: with 25 effectors, slots 0 to 19 are filled and the loop ends.
    if (_effCount == MaxEffectors) break;
    const engine::Vector3 p = effector->transform()->position();
    _array[static_cast<size_t>(_effCount++)] = engine::Vector4(p.x, 0, p.z, 0);
  }
  engine::Shader::SetGlobalInt(InvokersCountId, _effCount);
  engine::Shader::SetGlobalVectorArray(InvokersArrayId, _array);
}

}  // namespace ZorrelCommons::Runtime::Grass
