#pragma once
// Base of the zones the hero acts in: turns the physics trigger callbacks of a collider that carries a
// T into two virtual operations, and owns the zones' shared show and hide animations.
#include "Engine/Core/Component.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Math/Vector3.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Animations/AnimationShortCuts.h"

namespace Scripts::TowerDefence::Triggers::Base {

template <class T>
class Trigger : public engine::Behaviour {
 public:
  // The local scale as placed in the scene; (1, 1, 1) until the components are cached.
  const engine::Vector3& RegularScale() const { return _regularScale; }
  // Looked up again while missing: a collider may be added after the zone was created.
  engine::Collider* Collider() {
    if (!_collider) _collider = gameObject()->template GetComponent<engine::Collider>();
    return _collider.Get();
  }

  void Awake() override {
    CacheComponents();
    OnAwake();
  }

  void CacheComponents() {
    if (_componentsCached) return;
    _regularScale = transform()->localScale();
    _collider = gameObject()->template GetComponent<engine::Collider>();
    _componentsCached = true;
  }

  void OnTriggerEnter(engine::Collider* other) override {
    if (T* target = TargetOf(other)) OnTargetEntered(*target);
  }
  void OnTriggerExit(engine::Collider* other) override {
    if (T* target = TargetOf(other)) OnTargetExit(*target);
  }

  // Collider and object on, running tweens killed, scale-in from zero over 0.4 s.
  void EnableTrigger() {
    CacheComponents();
    if (engine::Collider* collider = Collider()) collider->SetEnabled(true);
    gameObject()->SetActive(true);
    engine::Tween::Kill(transform());
    Animations::AnimationShortCuts::EnableAnimation(transform(), _regularScale, 0.4f);
  }

  // Collider off at once, a pop, then a 0.3 s scale-out that switches the object off. A show during
  // the pop kills it, so the scale-out never starts.
  void DisableTrigger() {
    CacheComponents();
    if (engine::Collider* collider = Collider()) collider->SetEnabled(false);
    engine::Tween::Kill(transform());
    engine::Ref<engine::Transform> target(transform());
    Animations::AnimationShortCuts::PopEffect(transform(), _regularScale, 1.1f, 0.1f, true, 2, engine::Ease::InOutCirc)
        .OnComplete([target] {
          if (engine::Transform* t = target.Get()) Animations::AnimationShortCuts::DisableAnimation(t, 0.3f);
        });
  }

 protected:
  virtual void OnAwake() {}
  virtual void OnTargetEntered(T&) {}
  virtual void OnTargetExit(T&) {}

 private:
  static T* TargetOf(engine::Collider* other) {
    return other ? other->gameObject()->template GetComponent<T>() : nullptr;
  }

  engine::Vector3 _regularScale = engine::Vector3::one;
  engine::Ref<engine::Collider> _collider;
  bool _componentsCached = false;
};

}  // namespace Scripts::TowerDefence::Triggers::Base
