#pragma once
// ServiceGrassSystem: hands the grass shader the effectors each frame as two globals,
// "_InvokersCount" (how many, at most 20) and "_InvokersArray" (20 vectors (x, 0, z, 0), newest
// effector first). Slots past the count keep what they held; effectors past 20 are left out.
#include <array>

#include "Engine/Core/Component.h"
#include "Engine/Math/Vector4.h"
#include "Engine/Rendering/Shader.h"

namespace ZorrelCommons::Runtime::Grass {

class ServiceGrassSystem : public engine::Behaviour {
 public:
  static constexpr int MaxEffectors = 20;
  static inline const int InvokersCountId = engine::Shader::PropertyToID("_InvokersCount");
  static inline const int InvokersArrayId = engine::Shader::PropertyToID("_InvokersArray");

  int EffectorCount() const { return _effCount; }

  void Update() override;

 private:
  std::array<engine::Vector4, MaxEffectors> _array{};
  int _effCount = 0;
};

}  // namespace ZorrelCommons::Runtime::Grass
