#pragma once
// A hitscan shot of one or more rays at the target, fanned or scattered by the spread. A unit hit
// by several rays of one shot is damaged once.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Math/Vector3.h"
#include "Scripts/Attacks/Base/Attack.h"
#include "Scripts/Attacks/Base/Raycast/RaycastAttackSettings.h"
#include "Scripts/Attacks/Visitors/Interfaces/IAttackVisitor.h"

namespace Scripts::Attacks::Base::Raycast {

class RaycastAttack : public Attack {
 public:
  // Without settings a shot does nothing.
  RaycastAttack(RaycastAttackSettings* settings, engine::LayerMask layerMask, engine::Transform* startPoint,
                std::shared_ptr<Abilities::Damage> damage, engine::Object* sender);

  void PerformAttack(Units::Base::Unit& target) override;

  // The spread added to ray `index` of `shotCount`: random per axis within +-factor, or a fan from
  // -factor that stops one step short of +factor.
  static engine::Vector3 Spread(const engine::Vector3& factor, bool random, int index, int shotCount);

 private:
  void CastRay(Units::Base::Unit& target, int index);
  bool Cast(const engine::Vector3& origin, const engine::Vector3& direction);
  void MakeMuzzleEffect(const engine::Vector3& direction, const engine::Vector3& spread);

  engine::Ref<RaycastAttackSettings> _settings;
  // Distinct receivers hit by the current shot, in the order first hit. Raw pointers live only
  // within one PerformAttack call.
  std::vector<Visitors::Interfaces::IAttackVisitor*> _results;
};

}  // namespace Scripts::Attacks::Base::Raycast
