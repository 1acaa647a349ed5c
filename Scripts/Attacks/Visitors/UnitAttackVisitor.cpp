/*
 * Turns a hit into feedback and damage for the unit on the same object. Awake looks up the unit
 * and collider that the rest relies on. Visit then records the sender, shows the number and the
 * pop, applies the damage and finally plays the effect.
 */
#include "Scripts/Attacks/Visitors/UnitAttackVisitor.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Math/Mathf.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/Physics/Collider.h"
#include "Scripts/Abilities/Health.h"
#include "Scripts/Animations/AnimationShortCuts.h"
#include "Scripts/Core/Extensions/ParticleSystemExtensions.h"
#include "Scripts/Extensions/UnitExtensions.h"
#include "Scripts/HitMessages/HitMessage.h"
#include "Scripts/Units/Base/Unit.h"
#include "Scripts/Units/Base/UnitView.h"
#include "Scripts/Units/Base/UnitViewManager.h"
#include "Scripts/Units/Player/PlayerUnit.h"

namespace Scripts::Attacks::Visitors {

void UnitAttackVisitor::Awake() {
  _unit = gameObject()->GetComponent<Units::Base::Unit>();
  _collider = gameObject()->GetComponent<engine::Collider>();
}

std::string UnitAttackVisitor::DamageText(float damage) {
  // Halves go to the even neighbour: 13.5 shows "14" and 12.5 shows "12".
  const double rounded = engine::Mathf::Round(static_cast<double>(damage));
  if (std::isnan(rounded)) return "NaN";
  // The bounds lie inside the range of long long, as casting a larger value would be undefined.
  // Going through an integer also turns -0.3, rounded to minus zero, into a plain "0".
  if (rounded > -9.0e18 && rounded < 9.0e18) return std::to_string(static_cast<long long>(rounded));
  if (std::isinf(rounded)) return rounded > 0 ? "Infinity" : "-Infinity";
  return std::to_string(rounded);
}

void UnitAttackVisitor::Visit(engine::Object* sender, float damage) {
  Units::Base::Unit* unit = _unit.Get();
  if (unit == nullptr || !unit->Health().IsAlive()) return;
  // Set before the damage is applied, so that listeners to the death it may raise already see who
  // dealt it.
  _lastAttacker = sender;

  // Senders other than the player unit, null included, show no number.
  if (dynamic_cast<Units::Player::PlayerUnit*>(sender) != nullptr)
    Extensions::UnitExtensions::PlayHitMessage(unit, _hitMessageOnDamage.Get(), DamageText(damage), _hitMessageOffset);

  const Units::Base::UnitViewManager* viewManager = unit->ViewManager();
  if (Units::Base::UnitView* view = viewManager ? viewManager->CurrentView() : nullptr)
    Animations::AnimationShortCuts::PopEffect(view->transform(), view->RegularScale(), 1.1f, 0.1f, true, 2,
                                              engine::Ease::InOutCirc);

  // The damage may raise the death, whose listeners run before the effect.
  unit->Health().ApplyDamage(damage);

  // Asked again because those listeners may have destroyed the unit; without one there is no
  // position to play at.
  if ((unit = _unit.Get()) != nullptr)
    Core::Extensions::ParticleSystemExtensions::Play(_effectOnDamage, unit->transform()->position(),
                                                     engine::Quaternion::identity);
}

engine::Collider* UnitAttackVisitor::Collider() const { return _collider.Get(); }
Units::Base::Unit* UnitAttackVisitor::Unit() const { return _unit.Get(); }

}  // namespace Scripts::Attacks::Visitors
