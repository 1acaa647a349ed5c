/*
 * Hits everything an overlap query finds around the start point, ignoring the target it is given.
 * Setup copies the layer mask, point, offset and radius into the query, so it must run before
 * PerformAttack.
 */
#include "Scripts/Attacks/Base/Melee/MeleeAttack.h"

#include "Engine/Core/Component.h"

namespace Scripts::Attacks::Base::Melee {

using Visitors::Interfaces::IAttackVisitor;

MeleeAttack::MeleeAttack(MeleeAttackSettings* settings, engine::LayerMask layerMask, engine::Transform* startPoint,
                         std::shared_ptr<Abilities::Damage> damage, engine::Object* sender)
    : Attack(layerMask, startPoint, std::move(damage), sender), _settings(settings) {
  _detectedAttackVisitors.reserve(MaxDetected);
}

void MeleeAttack::Setup() {
  _overlapQuery.SetLayerMask(LayerMask());
  _overlapQuery.SetOverlapPoint(StartPoint());
  if (const MeleeAttackSettings* settings = _settings.Get()) {
    _overlapQuery.SetOffset(settings->Offset());
    _overlapQuery.SetSphere(settings->Radius());
  }
}

void MeleeAttack::PerformAttack(Units::Base::Unit&) {
  if (_overlapQuery.Find(_detectedAttackVisitors) == 0) return;
  // A hit may destroy another receiver's unit: hold them by reference while visiting.
  std::vector<engine::Ref<engine::Component>> detected;
  detected.reserve(_detectedAttackVisitors.size());
  // A visitor that is not a Component becomes a null reference here and is skipped below.
  for (IAttackVisitor* visitor : _detectedAttackVisitors) detected.emplace_back(dynamic_cast<engine::Component*>(visitor));
  // Drops the raw pointers before any hit can destroy what they point to.
  _detectedAttackVisitors.clear();
  // Sender and damage are read anew for each receiver, so a change caused by one hit applies to
  // the next.
  for (const engine::Ref<engine::Component>& component : detected)
    if (auto* visitor = dynamic_cast<IAttackVisitor*>(component.Get())) visitor->Visit(Sender(), DamageValue());
}

}  // namespace Scripts::Attacks::Base::Melee
