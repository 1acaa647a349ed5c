/*
 * Registers the Joystick component with the content type registry under the name "Joystick".
 */
#include "Engine/Input/InputTypes.h"

#include "Engine/Content/TypeRegistry.h"
#include "Engine/Input/Joystick.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& registry) { registry.Component<Joystick>("Joystick"); }

}  // namespace engine
