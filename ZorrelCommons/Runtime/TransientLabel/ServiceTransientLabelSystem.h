#pragma once
// ServiceTransientLabelSystem: floating labels from a pooled text template, registered in the locator
// under ITransientLabelSystem when made (and never taken off).
//
// Emit places a label at the point, facing the way the camera faces at that moment (it does not turn
// afterwards), and runs 0.3 s rise (fading in, one unit up with an overshoot), 1 s hold, 0.3 s fade
// out in real time; the label then goes back to its pool. Needs a registered ServiceCamera for the
// rotation; without one the label keeps the rotation it has.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/TextLabel.h"
#include "ZorrelCommons/Runtime/TransientLabel/ITransientLabelSystem.h"

namespace ZorrelCommons::Runtime::TransientLabel {

class ServiceTransientLabelSystem : public engine::Behaviour, public ITransientLabelSystem {
 public:
  static constexpr float RiseDuration = 0.3f;
  static constexpr float HoldDuration = 1.0f;
  static constexpr float FadeDuration = 0.3f;

  // `template` in content.
  engine::Ref<engine::TextLabel> labelTemplate;

  template <class V>
  void Fields(V& v) {
    v("template", labelTemplate);
  }

  void Emit(const engine::Vector3& position, const std::string& text, const engine::Color& colour,
            float size) override;

  void Awake() override;
};

}  // namespace ZorrelCommons::Runtime::TransientLabel
