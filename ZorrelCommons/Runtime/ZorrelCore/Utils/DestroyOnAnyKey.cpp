/*
 * Polls the input once per frame and requests destruction of the whole object, not just this
 * component.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/DestroyOnAnyKey.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Input/Input.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {

void DestroyOnAnyKey::Update() {
  if (engine::Input::anyKey()) engine::Object::Destroy(gameObject());
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
