/*
 * Writes the whole local rotation for each bound angle, with x and y at zero.
 */
#include "ZorrelCommons/Runtime/Roulette/VMRotateFloat.h"

#include "Engine/Core/Transform.h"

namespace ZorrelCommons::Runtime::Roulette {

void VMRotateFloat::OnValue(float angle) { transform()->SetLocalEulerAngles({0, 0, -angle}); }

}  // namespace ZorrelCommons::Runtime::Roulette
