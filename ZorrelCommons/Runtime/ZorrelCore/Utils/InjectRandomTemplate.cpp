/*
 * Awake does all the work in one pass: pick, copy under this object's transform, reset the copy's
 * local pose, then destroy this component. The copy is a child and does not depend on the
 * component, so it stays afterwards.
 */
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/InjectRandomTemplate.h"

#include <string>

#include "Engine/Content/Instantiate.h"
#include "Engine/Core/Debug.h"
#include "Engine/Core/Errors.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Math/Vector3.h"
#include "ZorrelCommons/Runtime/ZorrelCore/Utils/Helper.h"

namespace ZorrelCommons::Runtime::ZorrelCore::Utils {

void InjectRandomTemplate::Awake() {
  engine::Transform* variant = Helper::GetRandomItem(variants).Get();
  if (variant) {
    // Stays null when Instantiate throws an EngineError, which is caught here so that the pose
    // reset is skipped but the Destroy at the end still runs.
    engine::Transform* copy = nullptr;
    try {
      copy = engine::Instantiate(variant, transform());
    } catch (const engine::EngineError& error) {
      engine::Debug::LogError(std::string("InjectRandomTemplate: ") + error.what(), this);
    }
    if (copy) {
      copy->SetLocalPosition(engine::Vector3::zero);
      copy->SetLocalRotation(engine::Quaternion::identity);
      copy->SetLocalScale(engine::Vector3::one);
    }
  } else {
    engine::Debug::LogError(variants.empty() ? "InjectRandomTemplate has no variants" : "InjectRandomTemplate picked a missing variant",
                            this);
  }
  engine::Object::Destroy(this);
}

}  // namespace ZorrelCommons::Runtime::ZorrelCore::Utils
