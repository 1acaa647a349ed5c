#pragma once
// Hits every receiver within a sphere at the start point; the target only triggers the swing.
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Physics/OverlapQuery.h"
#include "Scripts/Attacks/Base/Attack.h"
#include "Scripts/Attacks/Base/Melee/MeleeAttackSettings.h"
#include "Scripts/Attacks/Visitors/Interfaces/IAttackVisitor.h"

namespace Scripts::Attacks::Base::Melee {

class MeleeAttack : public Attack {
 public:
  static constexpr int MaxDetected = 32;

  // Without settings the sphere keeps the query's defaults.
  MeleeAttack(MeleeAttackSettings* settings, engine::LayerMask layerMask, engine::Transform* startPoint,
              std::shared_ptr<Abilities::Damage> damage, engine::Object* sender);

  MeleeAttackSettings* Settings() const { return _settings.Get(); }
  const engine::OverlapQuery& OverlapQuery() const { return _overlapQuery; }

  // Centres the sphere on the start point shifted by the settings' offset in its local space.
  void Setup() override;
  // Without a start point the query logs its error naming the overlap point and hits nothing.
  void PerformAttack(Units::Base::Unit& target) override;

 private:
  engine::Ref<MeleeAttackSettings> _settings;
  engine::OverlapQuery _overlapQuery;
  // Valid within one PerformAttack call only.
  std::vector<Visitors::Interfaces::IAttackVisitor*> _detectedAttackVisitors;
};

}  // namespace Scripts::Attacks::Base::Melee
