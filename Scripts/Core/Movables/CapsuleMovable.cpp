/*
 * Stores the requested displacement before the capsule tries it, so Direction holds the request,
 * not the distance travelled.
 */
#include "Scripts/Core/Movables/CapsuleMovable.h"

namespace Scripts::Core::Movables {

void CapsuleMovable::Move(const engine::Vector3& displacement) {
  _direction = displacement;
  if (engine::CharacterController* controller = _controller.Get()) controller->Move(displacement);
}

}  // namespace Scripts::Core::Movables
